// P_METEOR, the comet: dashes while the button is held, up and down by turns. The gravity state
// remembers whose turn it is.

#include "game/vehicles/core/triggers.hpp"
#include "game/vehicles/core/vehicle.hpp"
#include "game/vehicles/vehicles.hpp"

namespace brinco::game {
namespace {

constexpr double kDashSpeed = 25;

void dash(World& world, Instance& self) {
  if (gravity_side(world)) self.speed.y = -kDashSpeed * gravity_sign(world);
}

void stop_and_turn(World& world, Instance& self) {
  self.speed = {};
  world[global::grav] = world[global::grav] == kGravityDown ? kGravityUp : kGravityDown;
}

}  // namespace

void define_comet(KindBook& kinds) {
  Kind& comet = VEHICULO_BASE(kinds, P_METEOR);
  comet.create = in_order(drop_slow_trail, take_usual_size);
  comet.held = dash;
  comet.released = stop_and_turn;
  comet.step = wear_skin;
  comet.destroy = leave_flash;

  answer(comet, kBlocks, die);
  ignore(comet, kPads);
}

}  // namespace brinco::game
