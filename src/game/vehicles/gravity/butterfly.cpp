// P_FLYNG, the butterfly: every press swaps the side toward which it falls, in mid-air too.

#include "game/vehicles/core/triggers.hpp"
#include "game/vehicles/core/vehicle.hpp"
#include "game/vehicles/gravity/lanes.hpp"
#include "game/vehicles/vehicles.hpp"

namespace brinco::game {
namespace {

/// For the speed indices 0 to 6.
constexpr std::array<double, 7> kPulls{2, 2.4, 2.8, 3.2, 3.6, 4, 4.4};

/// While an orb holds the gravity, it falls downward. A stopped level leaves the pull as it was.
void fall(World& world, Instance& self) {
  if (const double* pull = row_of(kPulls, world[global::velocidad])) {
    self.set_gravity(gravity_side(world).value_or(kDown), *pull);
  }
}

void become_firefly_on_its_lane(World& world, Instance& self, Instance& portal) {
  world.destroy(self);
  world.destroy(portal);
  leave_particle(world, portal);
  restart_glow(world);
  world.create(P_TELEP, kLanes[kGravityDown]);
}

}  // namespace

void define_butterfly(KindBook& kinds) {
  Kind& butterfly = VEHICULO_BASE(kinds, P_FLYNG);
  butterfly.create = in_order(drop_fast_trail, take_usual_size, restart_skin);
  butterfly.begin_step = restart_skin;
  butterfly.pressed = [](World& world, Instance&) { flip_gravity(world); };
  butterfly.step = fall;
  butterfly.end_step = in_order(drop_fast_trail, take_usual_size);
  butterfly.destroy = leave_flash;

  answer(butterfly, O_PLAYER_C_07, become_firefly_on_its_lane);
  answer(butterfly, OT_TEMA_12, set_theme_quietly);
  answer(butterfly, OT_SCALA_APLICA, take_zone_size);
}

}  // namespace brinco::game
