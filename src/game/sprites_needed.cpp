/*
 * Collects the sprites that a world needs, reading its state and content and changing neither. The
 * cursor, the backdrop and the live instances are listed in any room. When the run controller
 * exists the room counts as a level, and add_sprites_of_play adds what handlers may bring in
 * later, such as skins, portal pictures and the banner. Duplicates are not removed here, so the
 * same sprite can appear several times in the result.
 */
#include <algorithm>

#include "game/common/level_table.hpp"
#include "game/common/vehicle_table.hpp"
#include "game/game.hpp"

namespace brinco::game {
namespace {

/// The sheets of what handlers bring into a level as it is played.
constexpr std::array<std::string_view, 3> kSheetsOfPlay{"blocks", "effects", "items"};

using Sprites = std::vector<SpriteUse>;

void add_background(const Background& background, Sprites& sprites) {
  sprites.push_back({background.image});
  for (const BackgroundLayer& layer : background.layers) sprites.push_back({layer.sprite});
}

void add_worn_skins(const World& world, const VehicleRow& row, Sprites& sprites) {
  // Adds one skin, not the whole family, and nothing when chosen_skin comes back empty. The leap
  // family passes its own member count in place of kSkinCount.
  const auto add = [&](std::optional<SpriteId> family, int members = kSkinCount) {
    if (const auto skin = chosen_skin(world, row, family, members)) sprites.push_back({*skin});
  };
  add(row.family);
  add(row.inverted_family);
  if (row.kind == P_ROBOT) add(sprite::S_ROBOT_VUELA);
  if (row.kind == P_BALL_DOBLE) add(sprite::S_PLAYER_01_SALTO, kLeapingSkinCount);
}

void add_sprites_of_play(const World& world, Sprites& sprites) {
  const Content& content = world.content();
  for (SpriteId id{}; index_of(id) < content.sprites.size(); id = offset(id, 1)) {
    if (std::ranges::count(kSheetsOfPlay, content.sprites[id].sheet) > 0) sprites.push_back({id});
  }
  // A vehicle can be played if it stands in the world or a portal to it does, so other rows add no
  // skins.
  for (const VehicleRow& row : TABLA_VEHICULOS) {
    // Teleports and the level end make a ball of any vehicle.
    if (row.kind == P_BALL || world.exists(row.kind) || world.exists(row.portal)) {
      add_worn_skins(world, row, sprites);
    }
  }
  // Sprites from BV on must keep the order of kSpeedPortals: the portal at place 2 needs
  // offset(BV, 2).
  for (const KindId portal : kSpeedPortals) {
    if (world.exists(portal)) {
      sprites.push_back({offset(sprite::BV, kSpeedPortals.place_of(portal))});
    }
  }
  for (const SpriteId id : {sprite::PORTAL_ARCH, sprite::B_PORTAL, sprite::B_ROTA,
                            content.kinds[ORBE_AMARILLO].sprite.value()}) {
    sprites.push_back({id});
  }
  // raise_banner holds the frame that this same function gives, so the banner's use names that
  // frame.
  sprites.push_back({sprite::S_LVL_COMPLETEDEISHIONESDRER, completed_banner_frame(world)});
}

}  // namespace

Sprites sprites_needed(const World& world) {
  const State& state = world.state();
  Sprites sprites;
  if (state.cursor) sprites.push_back({*state.cursor});
  if (const auto id = state.backdrop.background) {
    add_background(world.content().backgrounds[*id], sprites);
  }
  const bool in_level = world.exists(O_CONTROL_DE_BOTONES);
  state.instances.each([&](const Instance& instance) {
    // The sign holds one frame, that of the language, so its use names the frame; other kinds
    // leave it empty.
    const auto language = instance.kind == object667 ? std::optional(instance.frame) : std::nullopt;
    if (instance.sprite) sprites.push_back({*instance.sprite, language});
    // A skin tile that shows a padlock may still draw the skin that is its own.
    const std::optional<SpriteId> own = world.kind_of(instance).sprite;
    if (own && !in_level) sprites.push_back({*own});
  });
  if (in_level) add_sprites_of_play(world, sprites);
  return sprites;
}

}  // namespace brinco::game
