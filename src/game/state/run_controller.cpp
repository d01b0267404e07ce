/*
 * Starts a level run, watches over it and leaves it for the world menu. Creation sets the helper
 * objects, the cursor and the run's globals; each step then tends the spider latch and the
 * interstitial. Death and sprites_needed depend on this controller too: one borrows its latch
 * function, the other takes its existence as the sign of a level.
 */
#include "game/common/ads.hpp"
#include "game/common/depths.hpp"
#include "game/common/rooms.hpp"
#include "game/common/sounds.hpp"
#include "game/common/sprites.hpp"
#include "game/state/state.hpp"

namespace brinco::game {
namespace {

constexpr Vec2 kBulletStopStart{3000, 250};
/// Above this many deaths an interstitial is kept loaded for the death that shows one.
constexpr int kDeathsBeforeLoading = 5;

/// The floor style is left as the last run had it.
void reset_run_state(World& world) {
  // The count in muertes is not reset here, because it has to outlast restarts to reach the ninth
  // death.
  world[global::tema] = 0;
  world[global::fondo] = 0;
  world[global::fondos] = 0;
  world[global::velocidad] = kStartingSpeed;
  world[global::scala] = kNormalSize;
  world[global::grav] = kGravityDown;
  world[global::angle] = 0;
}

void start_level(World& world, Instance& self) {
  world.create(MATA_BALA_P03, kBulletStopStart);
  world.create(MATA_BALA_P03, kBulletStopStart);
  world.create(O_INTERMEDIARIO, {});
  world.state().cursor = sprite::CURSOR;
  self.position = {};
  reset_run_state(world);
}

void leave_level(World& world, Instance&) {
  go_to_world_menu(world);
}

}  // namespace

void open_spider_latch_if_button_up(World& world) {
  // Only a button that is up clears the latch. One held down since before the room started keeps
  // the latch as it was, until the first step that finds it released.
  if (!world.button_down()) world[global::ara] = 0;
}

void define_run_controller(KindBook& kinds) {
  Kind& controller = kinds.define_bare(O_CONTROL_DE_BOTONES);
  controller.create = start_level;
  controller.room_start = [](World& world, Instance&) { open_spider_latch_if_button_up(world); };
  controller.step = [](World& world, Instance&) {
    open_spider_latch_if_button_up(world);
    // In effect this loads after the sixth, seventh and eighth deaths, as the ninth sets the count
    // back to 0. It is asked again in every step meanwhile.
    if (world[global::muertes] > kDeathsBeforeLoading) load_interstitial(world);
  };
  controller.pressed = [](World& world, Instance&) {
    world.create(O_PARTICULA_MOUSE, world.pointer());
  };
  // Backspace works in two parts: pressing it silences the music and releasing it leaves the
  // level. Escape acts on release alone.
  controller.key_pressed[Key::kBackspace] = [](World& world, Instance&) {
    stop_level_songs(world);
    world.sounds().stop(sound::MENU_010);
  };
  controller.key_released[Key::kBackspace] = leave_level;
  controller.key_released[Key::kEscape] = leave_level;

  Kind& touch_mark = kinds.define(O_PARTICULA_MOUSE);
  touch_mark.depth = depth::kTouchMark;
  touch_mark.animation_end = destroy_self;
}

}  // namespace brinco::game
