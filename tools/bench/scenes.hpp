#pragma once

#include "game/common/engine.hpp"
#include "solve/runs.hpp"

// What the benchmarks play: the real levels, by their committed winning runs.
namespace brinco::bench {

using namespace game;

const Content& content();

/// The level with the most instances.
RoomId largest_level();

solve::Inputs winning_run(RoomId level);

}  // namespace brinco::bench
