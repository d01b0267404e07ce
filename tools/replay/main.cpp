/*
 * Runs each script named on the command line in turn against one Player, so a script starts from
 * the state that the one before it left. Reports go to standard output and error messages to
 * standard error. A ScriptError ends the process with kBadScript and any other standard exception
 * with EXIT_FAILURE. The player's finish is reached only if no script has thrown.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "engine/canvas.hpp"
#include "platform/asset_folder.hpp"
#include "platform/camera.hpp"
#include "platform/saves/save_folder.hpp"
#include "replay/script.hpp"

namespace brinco::replay {
namespace {

constexpr int kShotWidth = 1280;
constexpr int kShotHeight = 720;
constexpr int kBadScript = 2;

void run_file(Player& player, const std::string& name, const Outputs& outputs) {
  if (name == "-") return run_script(player, std::cin, name, outputs);
  std::ifstream file(name);
  // On some platforms a directory opens as a stream and would then read as an empty script, so it
  // is refused explicitly.
  if (!file || std::filesystem::is_directory(name)) throw ScriptError(name + ": cannot be read");
  run_script(player, file, name, outputs);
}

void play(const std::vector<std::string>& scripts, const std::string& saves) {
  const std::filesystem::path assets = platform::find_asset_folder();
  const engine::Content content = load_content_with_empty_room(assets);
  std::optional<platform::SaveFolder> folder;
  if (!saves.empty()) folder.emplace(content, saves);

  std::optional<platform::Camera> camera;
  const auto shot = [&](const engine::World& world, const std::string& file) {
    // Built at the first shot and reused after it, so a run without shots never sets up a camera.
    if (!camera) camera.emplace(content.sprites, assets, kShotWidth, kShotHeight);
    engine::Picture picture;
    engine::draw(world, picture);
    camera->save(picture, file);
  };

  // Declared after folder, and so destroyed before it: the storage pointer stays valid for the
  // player's whole life.
  Player player(content, folder ? &*folder : nullptr);
  for (const std::string& name : scripts) run_file(player, name, {std::cout, shot});
  player.finish();
}

}  // namespace
}  // namespace brinco::replay

int main(int argc, char** argv) try {
  CLI::App options("Runs Brinco by script, without a window or sound. See docs/replay.md.");
  std::string saves;
  std::vector<std::string> scripts;
  options.add_option("--saves", saves,
                     "Keep snapshots in this folder; otherwise none outlasts the run");
  options.add_option("SCRIPT", scripts, "Scripts to run in turn; - is standard input")->required();
  CLI11_PARSE(options, argc, argv);

  brinco::replay::play(scripts, saves);
  return EXIT_SUCCESS;
} catch (const brinco::replay::ScriptError& error) {
  std::cerr << error.what() << '\n';
  return brinco::replay::kBadScript;
} catch (const std::exception& error) {
  std::cerr << "brinco-replay: " << error.what() << '\n';
  return EXIT_FAILURE;
}
