#pragma once

#include "solve/fairness.hpp"

namespace brinco::solve {

/// Played in the real room, the run never passes through a prop drawn as solid, with its outline
/// and its full colour: such a piece stands off the path, or the layout shows it faded.
Verdict check_props(const Course& course, const Inputs& run);

}  // namespace brinco::solve
