/*
 * Turns a sheet's manifest into a list of sprites. Each `[[sprite]]` table is paired with the keys
 * at the top as defaults, then is either measured by itself or, given `like`, copied from sprites
 * already in the list. Entries are taken in order and append to the same vector, so a `like` can
 * name only what came before it, faded twins included.
 */
#include "engine/sprite_manifest.hpp"

#include <fmt/core.h>
#include <cstdio>

#include "engine/data_file.hpp"

namespace brinco::engine {
namespace {

constexpr int kMostFrames = 1000;
constexpr unsigned kLongestRun = 99;

/// One `[[sprite]]`, falling back on the keys at the top of its manifest.
struct Entry {
  Value own;
  Value defaults;

  std::optional<Value> find(std::string_view key) const {
    const std::optional<Value> value = own.find(key);
    return value ? value : defaults.find(key);
  }
  Value operator[](std::string_view key) const { return own.find(key) ? own[key] : defaults[key]; }
  // An entry's own `false` beats a `true` at the top, because `find` goes by whether the key is
  // there, not by its value.
  bool flag(std::string_view key) const { return find(key) && find(key)->flag(); }
};

std::vector<std::string> read_names(const Value& patterns) {
  std::vector<std::string> names;
  for (const Value& pattern : patterns.items()) {
    if (!spell_out(pattern.text(), names)) pattern.fail("expected a range such as {1..10}");
  }
  return names;
}

std::vector<std::string> read_names(const Value& patterns, std::size_t expected) {
  std::vector<std::string> names = read_names(patterns);
  if (names.size() != expected) patterns.fail(fmt::format("expected {} names", expected));
  return names;
}

Shape read_polygon(const Value& value, const Transform& to_pixels) {
  std::vector<Vec2> corners;
  for (const Value& corner : value.items()) corners.push_back(to_pixels.apply(corner.pair()));
  try {
    return Shape::polygon(std::move(corners));
  } catch (const std::invalid_argument& error) {
    value.fail(error.what());
  }
}

Shape read_shape(const Entry& entry, const Transform& to_pixels, const Box& otherwise) {
  // The entry's own table is searched for all three keys before the defaults. Asking `Entry::find`
  // for one key at a time would let a default box win over an entry's own polygon.
  for (const Value& table : {entry.own, entry.defaults}) {
    if (const auto box = table.find("box")) return Shape::box(to_pixels.apply(box->box()));
    if (const auto box = table.find("ellipse")) return Shape::ellipse(to_pixels.apply(box->box()));
    if (const auto polygon = table.find("polygon")) return read_polygon(*polygon, to_pixels);
  }
  return Shape::box(otherwise);
}

Glaze read_glaze(const Value& value) {
  const std::string name = value.text();
  if (name == "shading") return Glaze::kKeepShading;
  if (name == "white") return Glaze::kWhiteOnly;
  value.fail(R"(expected "shading" or "white")");
}

Box read_window(const Entry& entry) {
  const Vec2 size = entry["size"].pair();
  if (size.x <= 0 || size.y <= 0) entry["size"].fail("a size must be positive");
  // The origin is measured from the window's top left corner, and is its centre if not given. A
  // size of 40 by 20 with origin 10, 5 gives the window -10, -5, 30, 15.
  const Vec2 origin = entry.find("origin") ? entry["origin"].pair() : size * 0.5;
  return {-origin.x, -origin.y, size.x - origin.x, size.y - origin.y};
}

/// What all the sprites of one entry have in common.
Sprite read_measures(const Entry& entry) {
  Sprite sprite;
  Transform to_pixels;
  if (const auto scale = entry.find("scale")) to_pixels.scale = scale->pair();
  sprite.artwork.window = read_window(entry);
  sprite.artwork.density = entry["density"].number();
  sprite.artwork.tile = entry.flag("tile");
  if (const auto glaze = entry.find("glaze")) sprite.artwork.glaze = read_glaze(*glaze);
  // The window stays in sheet units, while the bounds are the same box in game pixels, and serve
  // as the shape when neither table names one.
  sprite.bounds = to_pixels.apply(sprite.artwork.window);
  sprite.shape = read_shape(entry, to_pixels, sprite.bounds);
  if (const auto hold = entry.find("hold")) sprite.hold = hold->integer(1, kMostFrames);
  // A list gives each picture its own element. A number sets only the count and leaves `elements`
  // empty, which tells `read_drawn` to put in the single element.
  if (const auto frames = entry.find("frames"); frames && frames->is_list()) {
    sprite.artwork.elements = read_names(*frames);
    sprite.pictures = static_cast<int>(sprite.artwork.elements.size());
    if (sprite.pictures == 0) frames->fail("a sprite needs a frame");
  } else if (frames) {
    sprite.pictures = frames->integer(1, kMostFrames);
  }
  return sprite;
}

void read_drawn(const Entry& entry, std::vector<Sprite>& sprites) {
  const std::vector<std::string> names = read_names(entry.own["name"]);
  const auto element = entry.own.find("element");
  const std::vector<std::string> elements = element ? read_names(*element, names.size()) : names;
  const Sprite measures = read_measures(entry);
  for (std::size_t i = 0; i < names.size(); ++i) {
    Sprite& sprite = sprites.emplace_back(measures);
    sprite.name = names[i];
    if (!entry.flag("blank")) sprite.artwork.texture = names[i];
    if (sprite.artwork.elements.empty()) sprite.artwork.elements = {elements[i]};
  }
}

void turn_upside_down(Sprite& sprite) {
  const Transform mirror{.scale = {1, -1}};
  // Toggled, not set, so that flipping a copy of a flipped sprite turns it upright again. The
  // window is left alone, since it says what is baked, not how it is drawn.
  sprite.artwork.flip = !sprite.artwork.flip;
  sprite.bounds = mirror.apply(sprite.bounds);
  sprite.shape = sprite.shape.upside_down();
}

void read_borrowed(const Entry& entry, const Value& like, std::vector<Sprite>& sprites) {
  const std::vector<std::string> names = read_names(entry.own["name"]);
  const std::vector<std::string> models = read_names(like, names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    const auto model = std::ranges::find(sprites, models[i], &Sprite::name);
    if (model == sprites.end()) like.fail(fmt::format("no sprite {} stands above", models[i]));
    // Copied before the `push_back`, which may move the vector's storage and leave `model`
    // dangling. The copy keeps the model's texture name, so both show one texture.
    Sprite sprite = *model;
    sprite.name = names[i];
    if (entry.flag("flip")) turn_upside_down(sprite);
    sprites.push_back(std::move(sprite));
  }
}

/// Each sprite from `first` on gets a twin with a texture of its own, baked as scenery.
void add_faded_twins(std::vector<Sprite>& sprites, std::size_t first) {
  // Fixed before the loop, which would otherwise make twins of the twins without end.
  const std::size_t end = sprites.size();
  for (std::size_t i = first; i < end; ++i) {
    Sprite twin = sprites[i];
    twin.name += kFadedSuffix;
    twin.artwork.texture = twin.name;
    twin.artwork.faded = true;
    sprites.push_back(std::move(twin));
  }
}

}  // namespace

bool spell_out(const std::string& pattern, std::vector<std::string>& names) {
  const std::size_t open = pattern.find('{');
  if (open == std::string::npos) {
    names.push_back(pattern);
    return true;
  }
  unsigned first = 0;
  unsigned last = 0;
  int used = 0;
  // The closing brace must match before `%n` sets `used`, so 0 means that it did not. In {1..100}
  // the second number stops at 10 and a 0 stands where the brace should, so the pattern is
  // refused.
  if (std::sscanf(&pattern[open], "{%2u..%2u}%n", &first, &last, &used) != 2 || used == 0 ||
      last > kLongestRun) {
    return false;
  }
  // A leading zero asks for two digits: {08..10} gives 08, 09, 10, but {8..10} gives 8, 9, 10.
  const int width = pattern[open + 1] == '0' ? 2 : 1;
  for (unsigned n = first; n <= last; ++n) {
    names.push_back(
        fmt::format("{}{:0{}}{}", pattern.substr(0, open), n, width, pattern.substr(open + used)));
  }
  return true;
}

std::vector<Sprite> read_sprite_manifest(const std::filesystem::path& path) {
  const DataFile file(path);
  file.root().allow_keys({"sprite", "size", "origin", "frames", "hold", "scale", "density", "box",
                          "ellipse", "polygon", "tile", "faded", "glaze"});
  std::vector<Sprite> sprites;
  for (const Value& own : file.root().items_of("sprite")) {
    own.allow_keys({"name", "element", "size", "origin", "frames", "hold", "scale", "density",
                    "box", "ellipse", "polygon", "tile", "like", "flip", "blank", "faded",
                    "glaze"});
    const Entry entry{own, file.root()};
    const std::size_t first = sprites.size();
    if (const auto like = own.find("like")) {
      read_borrowed(entry, *like, sprites);
    } else {
      read_drawn(entry, sprites);
    }
    if (entry.flag("faded")) add_faded_twins(sprites, first);
  }
  // Done last, so that one pass also covers borrowed sprites and twins.
  for (Sprite& sprite : sprites) sprite.sheet = path.stem().string();
  return sprites;
}

}  // namespace brinco::engine
