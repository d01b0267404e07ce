// Bakes one SVG sheet into textures, as docs/art.md describes.

#include <fmt/core.h>
#include <CLI/CLI.hpp>
#include <fstream>
#include <regex>

#include "bake/art/contact_sheet.hpp"
#include "bake/art/texture.hpp"
#include "engine/data_file.hpp"
#include "engine/sprite_manifest.hpp"

namespace brinco::bake {
namespace {

namespace fs = std::filesystem;

// What the command line asks for. An empty path means that this output is not wanted, and a width
// of 0 that the manifest's density holds.
struct Job {
  fs::path manifest;
  fs::path out;
  fs::path plain;
  fs::path svg;
  /// The width of a plain picture in pixels, in the place of the manifest's density.
  int width = 0;
  fs::path contact;
  fs::path depfile;
  std::string only;
  ContactOptions contact_options;

  // The sheet lies beside its manifest under the same name: `ball.toml` leads to `ball.svg`. The
  // change is made on a copy, as replace_extension alters the path it is called on.
  fs::path sheet() const { return fs::path(manifest).replace_extension(".svg"); }
};

/// Tells the build that the depfile itself, which stands for the textures, was made of these files.
void write_depfile(const fs::path& path, const std::set<fs::path>& sources) {
  const auto escaped = [](const fs::path& file) {
    return std::regex_replace(file.string(), std::regex("[ #]"), "\\$&");
  };
  std::ofstream file(path);
  file << escaped(path) << ':';
  for (const fs::path& source : sources) file << ' ' << escaped(source);
  // std::endl flushes, so a full disk shows in the stream's state here and not unnoticed when the
  // file closes.
  if (!(file << std::endl)) throw std::runtime_error("cannot write " + path.string());
}

void bake(const Job& job) {
  const std::vector<engine::Sprite> sprites = engine::read_sprite_manifest(job.manifest);
  const Sheet sheet(job.sheet());
  // Without --only the expression is empty and finds every name. It is searched for, not matched
  // whole, so `BALL` also takes `S_BALL_1`.
  const std::regex wanted(job.only);
  if (!job.out.empty()) fs::create_directories(job.out);
  if (!job.plain.empty()) fs::create_directories(job.plain);
  if (!job.svg.empty()) fs::create_directories(job.svg);
  std::vector<RenderedSprite> shown;
  // A copy, because --width changes the density below.
  for (engine::Sprite sprite : sprites) {
    // A sprite that names another one's texture has none of its own to bake.
    if (sprite.artwork.texture != sprite.name || !std::regex_search(sprite.name, wanted)) continue;
    // Density is pixels to a unit of the window: 300 pixels for a window 100 wide make it 3.
    if (job.width > 0) sprite.artwork.density = job.width / sprite.artwork.window.size().x;
    if (!job.svg.empty()) {
      const fs::path path = job.svg / (sprite.name + ".svg");
      std::ofstream file(path);
      file << sheet.picture(sprite.artwork.elements.front(), sprite.artwork.window, 0,
                            sprite.artwork.faded)
           << '\n';
      if (!file) throw std::runtime_error("cannot write " + path.string());
    }
    // Done whatever outputs are asked for, so a sprite that cannot be rendered fails the run even
    // with --svg alone.
    RenderedSprite rendered = render(sheet, sprite);
    if (!job.out.empty()) write_texture(rendered, job.out / (sprite.name + ".webp"));
    if (!job.plain.empty()) {
      write_png(rendered.pictures.front(), job.plain / (sprite.name + ".png"));
    }
    // Comes last in the loop because it moves the pictures away.
    if (!job.contact.empty()) shown.push_back(std::move(rendered));
  }
  if (!job.contact.empty()) write_contact_sheet(shown, job.contact_options, job.contact);
  // Written after all else, so a bake that fails on the way does not leave a new depfile that
  // would mark the textures as done.
  if (!job.depfile.empty()) write_depfile(job.depfile, sheet.sources());
}

/// A DataError names its own file; any other fault is the sheet's.
void bake_naming_faults(const Job& job) try { bake(job); } catch (const engine::DataError&) {
  throw;
} catch (const std::exception& error) {
  // Together with the name that render puts in front, a message reads like `ball.svg: sprite
  // S_BALL_1: it comes out empty`.
  throw std::runtime_error(fmt::format("{}: {}", job.sheet().string(), error.what()));
}

}  // namespace
}  // namespace brinco::bake

// The try covers the whole body, so a fault from anywhere below ends as one line on standard error
// and a failing exit code.
int main(int argc, char** argv) try {
  brinco::bake::Job job;
  CLI::App app("Bakes the sprites of one SVG sheet into textures.");
  app.add_option("manifest", job.manifest, "The sheet's TOML manifest")->required();
  app.add_option("--out", job.out, "Write each sprite's texture into this folder");
  app.add_option("--plain", job.plain,
                 "Write each sprite's first picture into this folder, as a PNG");
  app.add_option("--width", job.width,
                 "Make each sprite this many pixels wide, whatever its density")
      ->check(CLI::PositiveNumber);
  app.add_option("--svg", job.svg,
                 "Write each sprite's first picture into this folder, as a self-contained SVG");
  app.add_option("--only", job.only, "Take only the sprites that this regular expression finds");
  app.add_option("--contact", job.contact, "Write a labelled overview to this PNG");
  app.add_flag("--shapes", job.contact_options.shapes, "Show collision shapes in the overview");
  // At least one picture must be shown, since the contact sheet divides by that number to spread
  // them.
  app.add_option("--frames", job.contact_options.most_pictures,
                 "Show at most this many pictures of a sprite in the overview")
      ->check(CLI::PositiveNumber);
  app.add_option("--depfile", job.depfile, "List the files that were read, as a Make rule");
  // Returns from main by itself after --help or a bad argument, so no baking starts then.
  CLI11_PARSE(app, argc, argv);
  brinco::bake::bake_naming_faults(job);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return EXIT_FAILURE;
}
