// P_GRAVITY, the spinning top: turns the gravity over from a surface, once for each hold.

#include "game/vehicles/core/vehicle.hpp"
#include "game/vehicles/vehicles.hpp"

namespace brinco::game {
namespace {

constexpr double kPull = 4.2;
constexpr double kLiftOffSpeed = 1;

// What global::saltitos means to the top.
constexpr int kSpent = 0;
constexpr int kArmed = 1;

void arm(World& world, Instance&) {
  world[global::saltitos] = kArmed;
}

void flip(World& world, Instance& self) {
  if (world[global::saltitos] != kArmed || !stands_on_surface(world, self)) return;
  self.speed.y = -kLiftOffSpeed * gravity_sign(world);
  flip_gravity(world);
  world[global::saltitos] = kSpent;
}

}  // namespace

void define_top(KindBook& kinds) {
  Kind& top = VEHICULO_BASE(kinds, P_GRAVITY);
  top.create = in_order(arm, drop_slow_trail, take_usual_size, wear_skin);
  top.begin_step = wear_skin_upright_when_held;
  top.held = flip;
  top.released = arm;
  top.step = fall_with(kPull);
  top.end_step = in_order(drop_fast_trail, take_usual_size);
  top.destroy = leave_backdrop_and_flash;
}

}  // namespace brinco::game
