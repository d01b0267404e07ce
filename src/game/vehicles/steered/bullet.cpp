// What the eye fires, and the stop that ends a bullet's flight at the edge of the view.

#include "game/common/depths.hpp"
#include "game/common/measures.hpp"
#include "game/vehicles/core/vehicle.hpp"
#include "game/vehicles/vehicles.hpp"

namespace brinco::game {
namespace {

constexpr double kBulletSpeed = 25;
constexpr Vec2 kStopPosition{859, 0};

/// Its picture points the way it flies; its round shape hits the same whichever way it points.
void aim_at_pointer(World& world, Instance& self) {
  self.angle = direction_of(world.pointer() - self.position);
  self.set_motion(self.angle, kBulletSpeed);
}

/// The bullet flies on, so one can clear a whole row.
void shoot_away(World& world, Instance&, Instance& hazard) {
  leave_backdrop(world, hazard);
  world.destroy(hazard);
}

}  // namespace

void define_bullet(KindBook& kinds) {
  Kind& bullet = kinds.define(P_BALL_P03);
  bullet.depth = depth::kTrail;
  bullet.create = aim_at_pointer;
  bullet.outside_room = destroy_self;
  answer(bullet, O_ENE_19, shoot_away);
  answer(bullet, O_ENE_26, shoot_away);
  answer(bullet, MATA_BALA_P03,
         [](World& world, Instance& self, Instance&) { world.destroy(self); });

  Kind& stop = kinds.define_bare(MATA_BALA_P03);
  stop.shape = Shape::box(kWholeHeight);
  stop.step = [](World&, Instance& self) { self.position = kStopPosition; };
}

}  // namespace brinco::game
