#pragma once

#include "solve/fairness.hpp"

namespace brinco::solve {

/// Played in the real room, the run never passes through scenery that is drawn in its full colour
/// or in the theme's tint: what it passes through shows a faded twin in its own colours, and the
/// rest stands off the path.
Verdict check_props(const Course& course, const Inputs& run);

}  // namespace brinco::solve
