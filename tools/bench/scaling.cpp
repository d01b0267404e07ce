// How a frame's cost grows with the instances, beside a loop that only moves them.

#include <benchmark/benchmark.h>

#include "bench/scenes.hpp"
#include "game/common/kinds.hpp"
#include "game/common/measures.hpp"

namespace brinco::bench {
namespace {

/// Too few for anything to reach the ball or leave the room.
constexpr int kFramesPerRound = 100;
constexpr double kFirstX = 2000;
constexpr int kColumns = 300;

/// A ball on the floor, and the mix of a level coming toward it.
World crowded_world(std::int64_t instances) {
  constexpr std::array kMix{OP_01, OP_02, OP_03, OP_02, O_ENE_01, O_ENE_02, O_ENE_EXTRA, O_ESP_04};
  World world(content());
  world.enter(content().rooms.find("EMPTY").value());
  for (const double x : kFloorStripXs) world.create(O_PISO_31, {x, kFloorOriginY});
  world.create(P_BALL, {kVehicleX, kFloorTop - kCellSide});
  for (std::int64_t i = 0; i < instances; ++i) {
    // A level's objects come in runs of a kind.
    const KindId kind = kMix[i / 8 % kMix.size()];
    world.create(kind, {kFirstX + static_cast<double>(i % kColumns) * kCellSide, kFloorTop / 2});
  }
  return world;
}

template <typename Frame>
void measure(benchmark::State& state, Frame frame) {
  const World start = crowded_world(state.range());
  World world = start;
  int frames = 0;
  for (auto _ : state) {
    frame(world);
    benchmark::ClobberMemory();
    if (++frames % kFramesPerRound != 0) continue;
    state.PauseTiming();
    world = start;
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range());
}

void frame_by_instances(benchmark::State& state) {
  measure(state, [](World& world) { world.run_frame({}); });
}

void bare_loop_by_instances(benchmark::State& state) {
  measure(state, [](World& world) {
    world.state().instances.each([](Instance& instance) { instance.move(); });
  });
}

void by_instances(benchmark::internal::Benchmark* benchmark) {
  benchmark->RangeMultiplier(10)->Range(1'000, 100'000)->Unit(benchmark::kMicrosecond);
  benchmark->Complexity(benchmark::oN);
}

BENCHMARK(frame_by_instances)->Apply(by_instances);
BENCHMARK(bare_loop_by_instances)->Apply(by_instances);

}  // namespace
}  // namespace brinco::bench
