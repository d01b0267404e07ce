#pragma once

#include <functional>
#include <limits>

#include "solve/course.hpp"

namespace brinco::solve {

/// A player who may change the button, and move the pointer, only in every k-th frame.
struct Steadiness {
  int k = 1;
  int phase = 0;

  bool may_act(int frames_elapsed) const { return frames_elapsed % k == phase; }
};

struct Outcome {
  /// The attempt that won, or else the one that came farthest.
  Attempt last;
  /// How it got there from where the search began.
  Inputs inputs;
};

/// Looks depth first for any way to win, or to be alive at frame `horizon`. It is quick, but its
/// run is not one that a person would play.
Outcome find_any_run(const Course& course, const Attempt& from, Steadiness steadiness,
                     int horizon = std::numeric_limits<int>::max());

/// What a survey is after.
struct Goal {
  std::function<bool(const Attempt&)> may_act;
  /// The cost of an attempt after one more frame, from its cost so far. The lowest is best.
  std::function<double(double cost, const Attempt& before, const Attempt& after)> cost;
  /// Shown every living attempt that the survey follows.
  std::function<void(const Attempt&, double cost)> watch;
  /// The survey makes its grain coarser wherever it would otherwise follow more attempts than this.
  std::size_t most_attempts = 160;
};

/// Follows every way through the level side by side, keeping the cheapest of those that are alike.
Outcome survey(const Course& course, const Goal& goal);

}  // namespace brinco::solve
