// P_UFO, the saucer: every press is a hop away from the gravity side, in the air too.

#include "game/vehicles/core/vehicle.hpp"
#include "game/vehicles/vehicles.hpp"

namespace brinco::game {
namespace {

// Together these make a hop 64 px high and 16 frames long.
constexpr double kHopSpeed = 17;
constexpr double kPull = 2;

void hop(World& world, Instance& self) {
  if (gravity_side(world)) self.speed.y = -kHopSpeed * gravity_sign(world);
}

}  // namespace

void define_saucer(KindBook& kinds) {
  Kind& saucer = VEHICULO_BASE(kinds, P_UFO);
  saucer.pressed = hop;
  saucer.released = release_held_gravity;
  saucer.step = fall_with(kPull);
  saucer.end_step = in_order(drop_slow_trail, restart_skin);
}

}  // namespace brinco::game
