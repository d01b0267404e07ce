#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "engine/content.hpp"
#include "engine/data_file.hpp"

// Readers of the data files that make up a game's content. All of them throw DataError.
namespace brinco::engine {

/// Adds the sprites of every manifest in a folder. Those in `required` come first and in that
/// order, so that the game can know their ids.
void load_sprites(Content& content, const std::filesystem::path& folder,
                  std::span<const std::string> required);

/// Adds a sound with the length that the build recorded beside it.
void load_sound(Content& content, const std::filesystem::path& folder, std::string_view name);

void load_backgrounds(Content& content, const std::filesystem::path& file);

/// The keys `kind`, `picture`, `scale` and `angle`.
Placement read_look(const Content& content, const Value& value);
/// The same with `x` and `y`, and no other key.
Placement read_placement(const Content& content, const Value& value);

/// The id of the thing that a value names; `what` says what it should be.
template <typename Id, typename Item>
Id read_name(const Catalog<Id, Item>& catalog, const Value& name, std::string_view what) {
  const std::optional<Id> id = catalog.find(name.text());
  if (!id) name.fail("there is no " + std::string(what) + " named '" + name.text() + "'");
  return *id;
}

}  // namespace brinco::engine
