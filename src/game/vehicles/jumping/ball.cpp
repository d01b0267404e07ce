// P_BALL, the armadillo: jumps from a surface while the button is held.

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

void hang_from_holding_orb(World& world, Instance& self) {
  if (world[global::grav] != kGravityHeld) return;
  self.speed = {};
  self.set_gravity(kRight, 0);
}

}  // namespace

void define_ball(KindBook& kinds) {
  Kind& ball = VEHICULO_BASE(kinds, P_BALL);
  ball.create = in_order(drop_slow_trail, take_usual_size);
  ball.held = jump;
  ball.released = release_held_gravity;
  ball.step = in_order(drop_slow_trail, fall_with(kPull), hang_from_holding_orb);
  ball.end_step = wear_skin;

  answer(ball, kRings, pass_ring);
}

}  // namespace brinco::game
