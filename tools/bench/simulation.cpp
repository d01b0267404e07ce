// The cost of everything but drawing.

#include <benchmark/benchmark.h>
#include <unistd.h>
#include <chrono>

#include "bench/allocations.hpp"
#include "bench/scenes.hpp"
#include "engine/session.hpp"
#include "game/common/rooms.hpp"
#include "platform/saves/save_folder.hpp"

namespace brinco::bench {
namespace {

/// By then every list has grown to the size that play needs.
constexpr std::size_t kWarmUpFrames = 2;
constexpr int kFramesInAnHour = 3600 * kFramesPerSecond;
constexpr int kFramesOfBanner = 100;

// The requests go to a callback that ignores them, as no window is here to act on them.
void tick(Session& session, const Input& input) {
  session.tick(input);
  session.world().take_requests([](const Request&) {});
}

/// The level's opening is its dearest part, since all of it is still ahead.
void frame_of_the_largest_level(benchmark::State& state) {
  const solve::Inputs run = winning_run(largest_level());
  // With a limit of 100, a round warms up on inputs 0 and 1 and times inputs 2 to 99, which is 98
  // frames. The limit must exceed kWarmUpFrames, because the round ends only when the index equals
  // it.
  const auto frames = std::min(run.size() - 1, static_cast<std::size_t>(state.range()));
  Session session(content());
  // Starting at the limit makes the first iteration enter the level.
  std::size_t frame = frames;
  std::size_t allocated = 0;
  for (auto _ : state) {
    if (frame == frames) {
      state.PauseTiming();
      session.enter(largest_level());
      for (frame = 0; frame < kWarmUpFrames; ++frame) tick(session, run[frame]);
      state.ResumeTiming();
    }
    // Read around the timed tick alone, so that entering and warming up do not count.
    const std::size_t before = allocations();
    tick(session, run[frame++]);
    allocated += allocations() - before;
  }
  const Room& room = content().rooms[largest_level()];
  state.SetLabel(room.name);
  state.counters["instances"] = static_cast<double>(room.placements.size());
  // The sum over the timed frames, not an average.
  state.counters["allocations"] = static_cast<double>(allocated);
}
BENCHMARK(frame_of_the_largest_level)
    ->ArgName("first frames")
    ->Arg(100)
    ->Arg(10'000)
    ->Unit(benchmark::kMicrosecond);

/// The game in its largest level, with real save files and a stopwatch on every frame.
class TimedPlay {
 public:
  explicit TimedPlay(int run_kind) {
    // Set before entering, so that the level begins under this kind of run.
    session_.world()[global::practicaxd] = run_kind;
    session_.enter(largest_level());
  }
  ~TimedPlay() {
    saves_.flush();
    std::filesystem::remove_all(folder_);
  }

  // The time of a frame includes its drawing, and the slowest one is kept across calls.
  void play(const solve::Inputs& inputs) {
    for (const Input& input : inputs) {
      const auto began = std::chrono::steady_clock::now();
      tick(session_, input);
      draw(session_.world(), picture_);
      slowest_ = std::max<Milliseconds>(slowest_, std::chrono::steady_clock::now() - began);
    }
  }

  double slowest() const { return slowest_.count(); }

 private:
  using Milliseconds = std::chrono::duration<double, std::milli>;

  // The order of these members matters: the saves need the folder and the session needs the saves.
  // The process number keeps two benchmarks running at once apart.
  std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("brinco-bench-" + std::to_string(getpid()));
  platform::SaveFolder saves_{content(), folder_};
  Session session_{content(), &saves_};
  Picture picture_;
  Milliseconds slowest_{};
};

void slowest_frame(benchmark::State& state, int run_kind, bool winning) {
  const solve::Inputs run = winning_run(largest_level());
  for (auto _ : state) {
    TimedPlay game(run_kind);
    // A run that is not to win has the same number of frames, but no input.
    game.play(winning ? run : solve::Inputs(run.size()));
    game.play(solve::Inputs(kFramesOfBanner));
    state.counters["slowest_ms"] = game.slowest();
  }
}

// One iteration is a whole play, and the slowest frame is reported in a counter, which a further
// iteration would overwrite.
void once(benchmark::internal::Benchmark* benchmark) {
  benchmark->Iterations(1)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(slowest_frame, level_and_banner, kNormalRun, true)->Apply(once);
BENCHMARK_CAPTURE(slowest_frame, restarts, kNormalRun, false)->Apply(once);
BENCHMARK_CAPTURE(slowest_frame, checkpoints, kPracticeRun, true)->Apply(once);
BENCHMARK_CAPTURE(slowest_frame, restores, kPracticeRun, false)->Apply(once);

/// Each attempt follows the winning run for a random while, and then lets go and dies.
void an_hour_of_play(benchmark::State& state) {
  const solve::Inputs run = winning_run(largest_level());
  Session session(content());
  Random random;
  double warm = 0;
  for (auto _ : state) {
    // Checked only between attempts, so the last one may run past the hour.
    for (int frames = 0; frames < kFramesInAnHour;) {
      // The first attempt follows the whole run, so that the heap is first measured after a full
      // level. At 0.25, a run of 400 inputs is followed for inputs 0 to 99.
      const double followed = frames == 0 ? 1 : random.uniform(0, 1);
      session.enter(largest_level());
      std::size_t frame = 0;
      // The test follows the tick, since a room just entered has not run yet. It fails once the
      // attempt has led to a freshly entered room.
      do {
        const bool following =
            static_cast<double>(frame) < followed * static_cast<double>(run.size());
        tick(session, following ? run[frame++] : Input{});
        ++frames;
      } while (session.world().has_run());
      if (warm == 0) warm = heap_megabytes();
    }
  }
  state.counters["heap_after_one_attempt_MB"] = warm;
  state.counters["heap_after_an_hour_MB"] = heap_megabytes();
}
BENCHMARK(an_hour_of_play)->Apply(once);

}  // namespace
}  // namespace brinco::bench
