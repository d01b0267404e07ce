// P_VOIDER, the ghost: a press takes it through the surface on which it rests, to the far face.

#include "game/vehicles/core/vehicle.hpp"
#include "game/vehicles/vehicles.hpp"

namespace brinco::game {
namespace {

constexpr double kPull = 4;
/// Just clears one block at normal size. Where it ends in something solid, the ghost dies.
constexpr double kCrossing = 100;

void cross(World& world, Instance& self) {
  if (!stands_on_surface(world, self)) return;
  const Vec2 far_side = self.position + Vec2{0, kCrossing * gravity_sign(world)};
  // First, so that the new ghost is made the right way up.
  flip_gravity(world);
  world.create(P_VOIDER, far_side);
  world.destroy(self);
}

}  // namespace

void define_ghost(KindBook& kinds) {
  Kind& ghost = VEHICULO_BASE(kinds, P_VOIDER);
  ghost.create = in_order(drop_slow_trail, wear_skin);
  ghost.begin_step = wear_skin;
  ghost.pressed = cross;
  ghost.step = fall_with(kPull);
  ghost.end_step = in_order(drop_fast_trail, size_by(TABLA_SCALA.zone));
  ghost.destroy = leave_backdrop_and_flash;
}

}  // namespace brinco::game
