/*
 * Fills a game's Content from TOML files. Values name sprites and kinds, and `read_name` turns
 * those names into ids at once, so sprites must be loaded before backgrounds, and kinds defined
 * before placements are read. A wrong entry is reported through its own Value, which gives the
 * file and line.
 */
#include "engine/content_files.hpp"

#include <fmt/core.h>

#include "engine/sprite_manifest.hpp"

namespace brinco::engine {
namespace {

// An hour, in frames.
constexpr int kLongestSound = 3600 * kFramesPerSecond;

}  // namespace

void load_sprites(Content& content, const std::filesystem::path& folder,
                  std::span<const std::string> required) {
  // Gathered by name first, so that a name listed in two files is noticed and the sprites that are
  // not required get their ids in order of name.
  std::map<std::string, Sprite> listed;
  for (const std::filesystem::path& file : data_files_in(folder)) {
    for (const Sprite& sprite : read_sprite_manifest(file)) {
      if (!listed.emplace(sprite.name, sprite).second) {
        throw DataError(fmt::format("{}: sprite {} is listed twice", file.string(), sprite.name));
      }
    }
  }
  for (const std::string& name : required) {
    // Taking the sprite out keeps the last loop from adding it a second time.
    auto found = listed.extract(name);
    if (!found) throw DataError(fmt::format("{}: sprite {} is missing", folder.string(), name));
    content.sprites.add(std::move(found.mapped()));
  }
  for (auto& [name, sprite] : listed) content.sprites.add(std::move(sprite));
}

void load_sound(Content& content, const std::filesystem::path& folder, std::string_view name) {
  const DataFile file(folder / fmt::format("{}.toml", name));
  content.sounds.add({std::string(name), file.root()["frames"].integer(1, kLongestSound)});
}

void load_backgrounds(Content& content, const std::filesystem::path& file) {
  const DataFile data(file);
  for (const Value& entry : data.root()["background"].items()) {
    entry.allow_keys({"name", "image", "layers"});
    Background background{entry["name"].text(),
                          read_name(content.sprites, entry["image"], "sprite")};
    // Asked here because Catalog would throw std::invalid_argument, which carries no file or line.
    if (content.backgrounds.find(background.name)) entry.fail("this name is taken");
    for (const Value& layer : entry.items_of("layers")) {
      layer.allow_keys({"sprite", "parallax", "y"});
      background.layers.push_back({read_name(content.sprites, layer["sprite"], "sprite"),
                                   layer["parallax"].number(), layer["y"].number()});
    }
    content.backgrounds.add(std::move(background));
  }
}

// Does not look for unknown keys; a caller that wants them refused calls `allow_keys` itself, as
// `read_placement` does.
Placement read_look(const Content& content, const Value& value) {
  Placement placement{read_name(content.kinds, value["kind"], "kind")};
  placement.at.angle = value.number_or("angle", 0);
  if (const auto scale = value.find("scale")) placement.at.scale = scale->pair();
  if (const auto picture = value.find("picture")) {
    placement.picture = read_name(content.sprites, *picture, "sprite");
  }
  return placement;
}

Placement read_placement(const Content& content, const Value& value) {
  value.allow_keys({"kind", "x", "y", "scale", "angle", "picture"});
  Placement placement = read_look(content, value);
  placement.at.position = {value.number_or("x", 0), value.number_or("y", 0)};
  return placement;
}

}  // namespace brinco::engine
