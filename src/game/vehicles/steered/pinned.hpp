#pragma once

#include "game/vehicles/core/vehicle.hpp"

namespace brinco::game {

/// Defines a vehicle that every step puts at `pin`, counted from the view's top left corner. It
/// leaves no trail, takes its size only in a size zone, and passes through blocks, floor and pads.
Kind& define_pinned_vehicle(KindBook& kinds, KindId id, Vec2 pin);

}  // namespace brinco::game
