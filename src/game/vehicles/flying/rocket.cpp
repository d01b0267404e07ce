// P_NAVE, the rocket: its pull is reversed in every frame in which the button is held.

#include "game/vehicles/core/triggers.hpp"
#include "game/vehicles/core/vehicle.hpp"
#include "game/vehicles/vehicles.hpp"

namespace brinco::game {
namespace {

constexpr double kPull = 1.5;
/// Toward the gravity side only: a climb has no limit.
constexpr double kTopFallSpeed = 15;

void thrust(World& world, Instance& self) {
  if (const auto side = gravity_side(world)) self.set_gravity(*side, -kPull);
}

/// Runs after the motion, so that a thrust lasts exactly its frame.
void restore_pull(World& world, Instance& self) {
  if (const auto side = gravity_side(world)) self.set_gravity(*side, kPull);
}

void limit_fall(World& world, Instance& self) {
  const double sign = gravity_sign(world);
  if (self.speed.y * sign > kTopFallSpeed) self.speed.y = kTopFallSpeed * sign;
}

}  // namespace

void define_rocket(KindBook& kinds) {
  const auto take_size = size_by(TABLA_SCALA.nave);
  Kind& rocket = VEHICULO_BASE(kinds, P_NAVE);
  rocket.create = in_order(drop_slow_trail, take_size, wear_skin);
  rocket.begin_step = take_size;
  rocket.held = thrust;
  rocket.step = in_order(drop_fast_trail, wear_skin);
  rocket.end_step = in_order(restore_pull, limit_fall);
  rocket.destroy = leave_flash;

  answer(rocket, kRings, pass_ring);
}

}  // namespace brinco::game
