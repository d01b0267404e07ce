#pragma once

#include "game/common/engine.hpp"

// The fixed measures of a level room.
namespace brinco::game {

inline constexpr Vec2 kLevelView{889, 500};
inline constexpr double kFloorTop = 450;
/// Vehicles keep this place while the level scrolls past.
inline constexpr double kVehicleX = 250;
/// The side of every vehicle's shape at normal size.
inline constexpr double kVehicleSide = 48;
/// The height of a floor strip's origin, and where the two strips of a level start.
inline constexpr double kFloorOriginY = 850;
inline constexpr std::array<double, 2> kFloorStripXs{-100, 1550};

/// The side of a level's grid cells, of a block, and of a wall guard before it is scaled to fit.
inline constexpr double kCellSide = 50;

/// The shape of what must not be missed: taller than anywhere a vehicle can be, and too wide to be
/// skipped at the top speed.
inline constexpr Box kWholeHeight{-20, -1000, 20, 1000};

}  // namespace brinco::game
