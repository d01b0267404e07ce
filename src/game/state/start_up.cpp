#include "game/common/ads.hpp"
#include "game/common/build_settings.hpp"
#include "game/common/rooms.hpp"
#include "game/common/saves.hpp"
#include "game/common/sprites.hpp"
#include "game/state/state.hpp"

namespace brinco::game {
namespace {

void start_advertisements(World& world, Instance&) {
  world.request(Request::Type::kAdStart, build_settings::kAdUnit);
  world[global::bannerId] = build_settings::kAdUnit;
  world[global::useTestAds] = 0;
  world[global::bottomRight] = 0;
  world[global::interLoading] = 0;
}

/// The progress may have been saved anywhere, even in mid-run, but play always resumes in a menu.
void resume_in_menu(World& world) {
  // A restored banner has no jingle to wait for, so all that is left of it is its request.
  if (world.exists(O_LEVEL_COMPLETED)) show_interstitial(world);
  world.set_full_screen(world[global::full] == kFullScreen);
  world[global::menu] = std::clamp(world[global::menu], kWorld1, kWorld2);
  go_to_world_menu(world);
}

void load_progress(World& world, Instance&) {
  world.reset_globals();
  world.restore(TABLA_SAVES.progress, resume_in_menu);
  // Takes effect only on a first start, when there is nothing to restore.
  world.go_to(room::MENU_00);
}

}  // namespace

void define_start_up(KindBook& kinds) {
  Kind& start_up = kinds.define(O_VARIABLES, sprite::S_ROBOT_START);
  start_up.create = start_advertisements;
  start_up.step = load_progress;
  start_up.animation_end = [](World&, Instance& self) { self.play(sprite::S_ROBOT_START); };
}

void save_before_ending(World& world) {
  // Until start-up has made its restore, the globals are not the player's.
  const std::optional<RoomId> current = world.state().room;
  if (current && current != room::R_START) world.save(TABLA_SAVES.progress);
}

}  // namespace brinco::game
