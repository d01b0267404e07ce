// Sound off works by stopping: songs start as usual and are stopped before they are heard.

#include "game/common/level_table.hpp"
#include "game/state/state.hpp"

namespace brinco::game {
namespace {

constexpr std::array kWorldSongs{sound::MENU_010, sound::MENU_020, sound::MENU_030};

// Leaves INTROXD out, because the level controller calls this in every step with sound off and the
// completed banner waits for that jingle to end.
void stop_sounds_of_a_run(World& world) {
  stop_sounds(world, {sound::DEADTH, sound::PRACTICA_XD});
  stop_level_songs(world);
}

void define_level_music(Kind& controller, SoundId song) {
  controller.create = [](World& world, Instance& self) {
    self.position = {};
    stop_menu_songs(world);
    world.sounds().stop(sound::PRACTICA_XD);
  };
  controller.room_start = [song](World& world, Instance&) {
    // The stops come before the play, so that they cannot silence the song that is about to start.
    stop_sounds_of_a_run(world);
    world.sounds().play(song);
  };
  controller.step = [](World& world, Instance&) {
    if (world[global::audio] != kSoundOff) return;
    world.sounds().stop(sound::MENU_010);
    stop_sounds_of_a_run(world);
  };
}

void start_world_song(World& world, Instance&) {
  stop_sounds(world, {sound::PRACTICA_XD, sound::DEADTH});
  const SoundId* song = row_of(kWorldSongs, world[global::menu], kWorld1);
  // A song that is already playing is left to run on, so entering another room with the same song
  // does not start it over. A menu value without a row starts nothing.
  if (!song || world.sounds().is_playing(*song)) return;
  stop_menu_songs(world);
  world.sounds().loop(*song);
}

void define_menu_music(Kind& controller) {
  controller.create = [](World& world, Instance& self) {
    world[global::velocidad] = kStopped;
    self.position = {};
    stop_sounds_of_a_run(world);
  };
  controller.room_start = start_world_song;
  controller.step = [](World& world, Instance&) {
    if (world[global::audio] != kSoundOff) return;
    // Unlike the level controller, this one stops INTROXD as well, since no banner waits for it in
    // the menus.
    world.sounds().stop(sound::INTROXD);
    stop_menu_songs(world);
    stop_sounds_of_a_run(world);
  };
}

}  // namespace

void define_music(KindBook& kinds) {
  for (const LevelRow& level : TABLA_LEVELS) {
    define_level_music(kinds.define_bare(level.music_controller), level.song);
  }
  define_menu_music(kinds.define_bare(S_MENU));
}

}  // namespace brinco::game
