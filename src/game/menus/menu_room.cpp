// What the menu rooms have in common: their controller, the backdrop and the coin counter.

#include "game/common/level_object.hpp"
#include "game/common/saves.hpp"
#include "game/common/sprites.hpp"
#include "game/menus/menus.hpp"

namespace brinco::game {
namespace {

constexpr std::array<std::string_view, 2> kWorldBackgrounds{"WORLD_1", "WORLD_2"};

/// From the counter to the middle of the top of its number.
constexpr Vec2 kBalanceOffset{75, 0};
constexpr Colour kBalanceColour = 0x00FFFF;

void save_progress(World& world, Instance&) {
  world.save(TABLA_SAVES.progress);
}

void define_controller(Kind& controller) {
  controller.create = [](World& world, Instance&) {
    world.state().cursor = sprite::CURSOR;
    world[global::grav] = kGravityDown;
    world[global::velocidad] = kStopped;
  };
  // This keeps the coins of an abandoned run, and every setting, since a toggle restarts its room.
  controller.room_start = save_progress;
  controller.begin_step = tint;
  controller.key_released[Key::kDelete] =
      in_order(save_progress, [](World& world, Instance&) { world.restart_system(); });
}

/// For the rooms that both worlds share.
void show_world_background(World& world, Instance&) {
  if (const auto* name = row_of(kWorldBackgrounds, world[global::menu], kWorld1)) {
    world.state().backdrop.background = world.content().backgrounds.find(*name);
  }
}

void draw_balance(Canvas& canvas, const World& world, const Instance& self) {
  Stamp digits = canvas.stamp_of(self);
  digits.from.position += kBalanceOffset;
  digits.to.position += kBalanceOffset;
  digits.blend = kBalanceColour;
  canvas.add_number(digits, world[global::coinsxd]);
}

}  // namespace

void define_menu_room(KindBook& kinds) {
  define_controller(kinds.define(object437));
  kinds.define(O_MENU_BACKDROP).create = show_world_background;
  kinds.define(O_CONTADOR_DE_MONEDAS, sprite::FONT_0).draw = draw_balance;
}

}  // namespace brinco::game
