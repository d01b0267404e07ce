// Drawing and memory, in a real window. These need a display.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <chrono>

#include "bench/scenes.hpp"
#include "game/common/level_table.hpp"
#include "game/common/sprites.hpp"
#include "game/game.hpp"
#include "platform/mixer.hpp"
#include "platform/window.hpp"

namespace brinco::bench {
namespace {

using Clock = std::chrono::steady_clock;

/// The game's window and mixer, showing worlds as the game does.
class Stage {
 public:
  Stage() {
    // The texture cache logs each picture that it has to read in mid-run.
    SDL_LogSetPriority(SDL_LOG_CATEGORY_APPLICATION, SDL_LOG_PRIORITY_DEBUG);
    SDL_LogSetOutputFunction(
        [](void* count, int, SDL_LogPriority, const char*) { ++*static_cast<int*>(count); },
        &late_reads_);
  }
  ~Stage() { SDL_LogResetPriorities(); }

  /// With every layer of scenery switched on.
  World enter(RoomId room) {
    World world(content());
    world[global::capa[2]] = 0;
    world[global::glow] = 0;
    world.enter(room);
    window_.textures().hold_only(sprites_needed(world));
    return world;
  }

  Clock::duration show(const World& world) {
    mixer_.follow(world.sounds(), 0);
    const Clock::time_point began = Clock::now();
    draw(world, picture_);
    window_.show(picture_, 0.5);
    return Clock::now() - began;
  }

  int late_reads() const { return late_reads_; }

 private:
  platform::Window window_{content().sprites, BRINCO_ASSET_DIR, {"Brinco", sprite::ICON}};
  platform::Mixer mixer_{content().sounds, BRINCO_ASSET_DIR};
  Picture picture_;
  int late_reads_ = 0;
};

/// Draws every frame of a level's winning run. The busiest scene is its slowest second.
void window_draws_level(benchmark::State& state) {
  const RoomId level = TABLA_LEVELS[state.range() - 1].room;
  Stage stage;
  Clock::duration slowest{};
  for (auto _ : state) {
    World world = stage.enter(level);
    Clock::duration second{};
    int frame = 0;
    for (const Input& input : winning_run(level)) {
      world.run_frame(input);
      const Clock::duration taken = stage.show(world);
      // The first second also opens the window and compiles its shaders.
      if (frame >= kFramesPerSecond) second += taken;
      if (++frame % kFramesPerSecond == 0) slowest = std::max(slowest, std::exchange(second, {}));
    }
  }
  state.counters["busiest_fps"] = kFramesPerSecond / std::chrono::duration<double>(slowest).count();
  state.counters["read_in_mid_run"] = stage.late_reads();
}
BENCHMARK(window_draws_level)->DenseRange(1, 8)->Iterations(1)->Unit(benchmark::kSecond);

/// Run it in a process of its own.
void window_tours_every_room(benchmark::State& state) {
  Stage stage;
  for (auto _ : state) {
    for (RoomId room = room::MENU_00; index_of(room) < content().rooms.size();
         room = offset(room, 1)) {
      World world = stage.enter(room);
      for (int frame = 0; frame < kFramesPerSecond; ++frame) {
        world.run_frame({});
        stage.show(world);
      }
    }
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(window_tours_every_room)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace brinco::bench
