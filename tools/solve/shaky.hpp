#pragma once

#include "solve/margins.hpp"

namespace brinco::solve {

/// A player who means each press and release for its plan's frame, lands it up to `shake` frames
/// either side of it, at random, and then corrects as a person can: it re-times the next few
/// edges as little as still wins, and is lost where no such re-timing does.
struct ShakyHands {
  int shake = 1;
  int attempts = 200;
};

struct ShakyResult {
  int won = 0;
  /// Where the lost attempts ended, the commonest first, with how many ended there.
  std::vector<std::pair<std::string, int>> losses;
};

/// How often such a player wins from the level's start, following `run`.
ShakyResult shaky_wins(const Course& course, const Inputs& run, const ShakyHands& hands);

}  // namespace brinco::solve
