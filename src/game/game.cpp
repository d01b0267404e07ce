/*
 * Assembles the Content that the engine runs from the baked assets and the rules in code. Each
 * step looks up names that earlier steps put in: kinds must be defined before the rooms, because a
 * level names its vehicle, music and objects by kind, and its intro by sprite.
 */
#include "game/game.hpp"

#include "engine/content_files.hpp"
#include "engine/room_file.hpp"
#include "engine/sprite_manifest.hpp"
#include "game/common/rooms.hpp"
#include "game/common/sounds.hpp"
#include "game/common/sprites.hpp"
#include "game/levels/level_file.hpp"
#include "game/menus/menus.hpp"
#include "game/state/state.hpp"
#include "game/vehicles/vehicles.hpp"
#include "game/world/world.hpp"

namespace brinco::game {
namespace {

std::vector<std::string> required_sprites() {
  std::vector<std::string> names;
#define BRINCO_ONE(name) names.emplace_back(#name);
// The count goes unused here; the size check below compares the total instead.
#define BRINCO_RUN(name, count, ...) \
  for (const char* pattern : {__VA_ARGS__}) spell_out(pattern, names);
  BRINCO_SPRITES(BRINCO_ONE, BRINCO_RUN)
#undef BRINCO_ONE
#undef BRINCO_RUN
  if (names.size() != sprite::number::kCount) throw std::logic_error("a sprite run is miscounted");
  return names;
}

void define_kinds(Content& content) {
  KindBook kinds(content);
  for (const auto define : kStateFiles) define(kinds);
  for (const auto define : kWorldFiles) define(kinds);
  for (const auto define : kVehicleFiles) define(kinds);
  for (const auto define : kMenuFiles) define(kinds);
  kinds.move_into(content);
}

void load_rooms(Content& content, const std::filesystem::path& assets) {
  // Comes before the rooms, since read_level looks up its background by name.
  load_backgrounds(content, assets / "rooms/backgrounds.toml");
  // Read once and shared by all the levels. Its entries name kinds, so it too needs them defined.
  const Legend legend = read_legend(content, DataFile(assets / "levels/legend.toml").root());
#define BRINCO_ROOM(name) content.rooms.add(read_room(content, assets / "rooms" / #name ".toml"));
// Only the room is kept. The phrases, beat positions and difficulty figures of the Level are
// dropped here.
#define BRINCO_LEVEL(name)                                                                   \
  content.rooms.add(                                                                         \
      read_level(content, legend, #name, DataFile(assets / "levels" / #name ".toml").root()) \
          .room);
  TABLA_ROOMS(BRINCO_ROOM, BRINCO_LEVEL)
#undef BRINCO_ROOM
#undef BRINCO_LEVEL
}

}  // namespace

Content load_content(const std::filesystem::path& assets) {
  Content content;
  load_sprites(content, assets / "sprites", required_sprites());
  for (const std::string_view name : TABLA_SONIDOS) load_sound(content, assets / "sounds", name);
  define_globals(content);
  define_kinds(content);
  load_rooms(content, assets);
  content.ellipse_sprite = sprite::ELLIPSE_EFFECT;
  content.on_end = save_before_ending;
  return content;
}

}  // namespace brinco::game
