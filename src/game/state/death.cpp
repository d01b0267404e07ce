/*
 * P_MUERTE ends an attempt when it is created and begins the next one when its animation ends, so
 * that animation sets the pause between the two. A normal run restarts the room, while a practice
 * run goes back to its checkpoint. Each death is also counted towards the next interstitial.
 */
#include "game/common/ads.hpp"
#include "game/common/depths.hpp"
#include "game/common/saves.hpp"
#include "game/common/sounds.hpp"
#include "game/state/state.hpp"

namespace brinco::game {
namespace {

constexpr int kDeathsPerInterstitial = 9;

void count_death(World& world) {
  // Counting from 0, deaths one to eight return here; the ninth sets the count back to 0 and goes
  // on.
  if (++world[global::muertes] < kDeathsPerInterstitial) return;
  world[global::muertes] = 0;
  show_interstitial(world);
  load_interstitial(world);
  show_interstitial(world);
}

void end_attempt(World& world, Instance&) {
  world[global::velocidad] = kStopped;
  stop_level_songs(world);
  stop_sounds(world, {sound::MENU_010, sound::DEADTH});
  if (world[global::audio] == kSoundOn) world.sounds().play(sound::DEADTH);
  count_death(world);
  // A checkpoint asked for earlier in this frame would hold this death and repeat it for ever.
  world.cancel_save(TABLA_SAVES.checkpoint);
}

void begin_next_attempt(World& world, Instance&) {
  if (world[global::practicaxd] == kNormalRun) world.restart_room();
  if (world[global::practicaxd] == kPracticeRun) {
    // The latch function goes along with the restore because the button may have changed since the
    // checkpoint was taken.
    world.restore(TABLA_SAVES.checkpoint, open_spider_latch_if_button_up);
  }
}

}  // namespace

void define_death(KindBook& kinds) {
  Kind& death = kinds.define(P_MUERTE);
  death.depth = depth::kBurst;
  death.create = end_attempt;
  death.animation_end = begin_next_attempt;

  kinds.define_bare(objShowInterstitial).create = [](World& world, Instance&) {
    show_interstitial(world);
  };
  kinds.define_bare(objLoadInterstitial).create = [](World& world, Instance&) {
    load_interstitial(world);
  };
}

}  // namespace brinco::game
