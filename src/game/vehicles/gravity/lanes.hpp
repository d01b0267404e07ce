#pragma once

#include <array>

#include "game/common/measures.hpp"

namespace brinco::game {

/// Where the firefly stands, by gravity state: the top lane, then the bottom lane.
inline constexpr std::array<Vec2, 2> kLanes{{{kVehicleX, 122}, {kVehicleX, 378}}};

}  // namespace brinco::game
