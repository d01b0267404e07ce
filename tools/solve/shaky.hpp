#pragma once

#include "solve/windows.hpp"

namespace brinco::solve {

/// A player who means each press and release for the middle of its window, lands it up to
/// `shake` frames either side of that, at random, and then plans the rest anew from where it is.
struct ShakyHands {
  int shake = 1;
  int attempts = 200;
};

struct ShakyResult {
  double share_won = 0;
  /// Where the lost attempts ended, the commonest first, with how many ended there.
  std::vector<std::pair<std::string, int>> losses;
};

/// How often such a player wins from the level's start, following `run` where it can.
ShakyResult shaky_wins(const Course& course, const Inputs& run, const ShakyHands& hands);

}  // namespace brinco::solve
