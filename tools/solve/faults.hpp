#pragma once

#include <optional>
#include <string_view>

#include "solve/course.hpp"

namespace brinco::solve {

/// What is wrong with a living attempt that no layout may allow: it is inside a wall or outside
/// the room, has skipped a portal, or has no vehicle.
std::optional<std::string_view> fault_of(const Attempt& attempt);

}  // namespace brinco::solve
