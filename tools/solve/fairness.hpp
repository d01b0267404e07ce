#pragma once

#include "solve/margins.hpp"
#include "solve/search.hpp"

// What every level must live up to.
namespace brinco::solve {

struct Verdict {
  bool passed = true;
  std::string text;
};

/// It can be won at steadiness k in each of the k phases.
Verdict check_steadiness(const Course& course, int k);
/// The run wins in the real room, and four in five of its taps are on the beat.
Verdict check_run(const Course& course, const Inputs& run);
/// A steady player can take every coin and still win.
Verdict check_coins(const Course& course);
/// From each of the run's checkpoints, restored with the button up, a steady player who first rests
/// half a second can still win.
Verdict check_restores(const Course& course, const Inputs& run);
/// It cannot be won by doing nothing, by holding, or by tapping at any fixed period.
Verdict check_mindless_play(const Course& course);
/// Random input from the run's checkpoints always ends in a death or at the level end.
Verdict check_random_play(const Course& course, const Inputs& run, int attempts);

/// Every edge of the run can come as many frames early and late as the level asks, and the level
/// still be won by re-timing the next few edges.
Verdict check_margins(const Course& course, const Inputs& run);

/// Surveys every way through the level: none breaks the rules of a layout, none gets by for five
/// seconds without input, and they can go on from the checkpoints with the button up.
std::vector<Verdict> check_every_way(const Course& course, const Inputs& run);

}  // namespace brinco::solve
