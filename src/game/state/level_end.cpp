// The level end with its rewards, and the completed banner.

#include "game/common/ads.hpp"
#include "game/common/depths.hpp"
#include "game/common/level_object.hpp"
#include "game/common/level_table.hpp"
#include "game/common/saves.hpp"
#include "game/common/sprites.hpp"
#include "game/state/state.hpp"

namespace brinco::game {
namespace {

constexpr int kPracticeCoins = 5;

constexpr double kBannerScale = 0.85;
constexpr Vec2 kBannerInView{450, 250};
constexpr int kBannerTheme = 6;

// Both pay at every completion, and for every vehicle that arrives.
void pay_level(World& world, const LevelRow& level) {
  // Only the coins add up when a level is completed again; the level's mark and its rewards are
  // set to 1, so repeating them changes nothing. An empty reward slot is passed over.
  world[global::coinsxd] += level.coins;
  world[global::nlvl[world[global::levelxd]]] = 1;
  for (const std::optional<GlobalId> reward : level.rewards) {
    if (reward) world[*reward] = 1;
  }
}

void pay_practice(World& world, const LevelRow&) {
  world[global::coinsxd] += kPracticeCoins;
}

// Both ends share this handler and differ only in the pay function that they are given.
void define_end(Kind& end, void (*pay)(World&, const LevelRow&)) {
  make_level_object(end, {.depth = depth::kGate, .kept = true});
  answer(end, kVehicles, [pay](World& world, Instance&, Instance& vehicle) {
    if (world[global::audio] == kSoundOff) world.sounds().play(sound::INTROXD);
    world.create(O_PLAYER_FINAL, vehicle.position);
    world.destroy(vehicle);
    world.create(O_LEVEL_COMPLETED, {});
    // Without a selected level nothing is paid, not even the fixed coins of practice, but the
    // banner still comes.
    if (const LevelRow* level = selected_level(world)) pay(world, *level);
  });
}

void raise_banner(World& world, Instance& self) {
  // The practice controller has to go first: while practising, its step stops INTROXD and loops
  // PRACTICA_XD, which would cut the jingle short and bring the practice song back.
  world.destroy_all(O_PRACTICA_SISTEM);
  self.resize(kBannerScale);
  self.position = world.view().position + kBannerInView;
  world[global::tema] = kBannerTheme;
  if (const auto frame = completed_banner_frame(world)) self.hold_frame(*frame);
  // The jingle is heard even with sound off: its length is how long the banner stands.
  world.sounds().play(sound::INTROXD);
  world.sounds().stop(sound::PRACTICA_XD);
}

void wait_for_jingle(World& world, Instance&) {
  world.save(TABLA_SAVES.progress);
  show_interstitial(world);
  // This is the banner's way out: end_step repeats until the jingle has stopped, then opens the
  // world menu. Progress is saved above, before the room is left.
  if (!world.sounds().is_playing(sound::INTROXD)) go_to_world_menu(world);
}

}  // namespace

void define_level_end(KindBook& kinds) {
  define_end(kinds.define(O_FINAL_LEVEL_01), pay_level);
  define_end(kinds.define(O_FINAL_PRACTICA), pay_practice);

  Kind& banner = kinds.define(O_LEVEL_COMPLETED, sprite::S_LVL_COMPLETEDEISHIONESDRER);
  banner.depth = depth::kBanner;
  banner.upright = true;
  banner.create = raise_banner;
  banner.end_step = wait_for_jingle;
}

}  // namespace brinco::game
