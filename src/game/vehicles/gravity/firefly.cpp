// P_TELEP, the firefly: blinks between two lanes. The gravity state says which it is on.

#include "game/vehicles/core/triggers.hpp"
#include "game/vehicles/core/vehicle.hpp"
#include "game/vehicles/gravity/lanes.hpp"
#include "game/vehicles/vehicles.hpp"

namespace brinco::game {
namespace {

void choose_top_lane(World& world, Instance&) {
  world[global::grav] = kGravityDown;
}

/// Speed is left alone, so an orb's push shifts both lanes for as long as this firefly lives.
void keep_to_lane(World& world, Instance& self) {
  if (const Vec2* lane = row_of(kLanes, world[global::grav])) self.jump_to(*lane);
}

}  // namespace

void define_firefly(KindBook& kinds) {
  Kind& firefly = VEHICULO_BASE(kinds, P_TELEP);
  firefly.create = in_order(drop_slow_trail, choose_top_lane, restart_skin);
  firefly.begin_step = nullptr;
  firefly.pressed = [](World& world, Instance&) { flip_gravity(world); };
  firefly.step = keep_to_lane;
  firefly.destroy = leave_flash;

  answer_ground(firefly, die);
  answer(firefly, OT_SCALA_APLICA, take_zone_size);
  ignore(firefly, kPads);
}

}  // namespace brinco::game
