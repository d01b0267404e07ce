// P_BALL, the armadillo: jumps from a surface while the button is held, and hangs from a holding
// orb until the release. VEHICULO_BASE gives it what every vehicle has; what follows is where it
// differs, and a new vehicle's file reads the same way.

#include "game/vehicles/core/triggers.hpp"
#include "game/vehicles/core/vehicle.hpp"
#include "game/vehicles/vehicles.hpp"

namespace brinco::game {
namespace {

// Together these make a jump 107.8 px high and 14 frames long.
constexpr double kJumpSpeed = 33;
constexpr double kPull = 4.4;

void jump(World& world, Instance& self) {
  if (stands_on_surface(world, self)) self.speed.y = -kJumpSpeed * gravity_sign(world);
}

/// Stands still in the air while the level scrolls past: no speed, and no pull in any direction.
void hang_from_holding_orb(World& world, Instance& self) {
  if (world[global::grav] != kGravityHeld) return;
  self.speed = {};
  self.set_gravity(kRight, 0);
}

}  // namespace

void define_ball(KindBook& kinds) {
  Kind& ball = VEHICULO_BASE(kinds, P_BALL);
  // It first wears its skin at the end of its first frame, and its trail is a slow one.
  ball.create = in_order(drop_slow_trail, take_usual_size);
  ball.held = jump;
  ball.released = release_held_gravity;
  ball.step = in_order(drop_slow_trail, fall_with(kPull), hang_from_holding_orb);
  ball.end_step = wear_skin;

  // The size and gravity portals stay where they are, and act in every frame of the touch.
  answer(ball, kRings, pass_ring);
}

}  // namespace brinco::game
