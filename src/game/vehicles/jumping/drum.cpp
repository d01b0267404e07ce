// P_BEAT, the drum: a press jumps from a surface, and in the air it dives toward the gravity side.

#include "game/vehicles/core/triggers.hpp"
#include "game/vehicles/core/vehicle.hpp"
#include "game/vehicles/vehicles.hpp"

namespace brinco::game {
namespace {

// Together these make a jump 140 px high and 15 frames long.
constexpr double kBeatSpeed = 40;
constexpr double kPull = 5;
/// Shorter than other vehicles', so a dive often stops above the ground and drops the rest.
constexpr double kLandingReach = 4;

void jump_or_dive(World& world, Instance& self) {
  if (!gravity_side(world)) return;
  const double dive = kBeatSpeed * gravity_sign(world);
  self.speed.y = stands_on_surface(world, self) ? -dive : dive;
}

/// A resting drum lands again in every frame, which holds its animation at the start.
void touch_ground(World& world, Instance& self, Instance&) {
  restart_skin(world, self);
  land_within(world, self, kLandingReach);
}

void fire_orb_while_held(World& world, Instance& self, Instance& orb) {
  if (world.button_down()) fire_orb(world, self, orb);
}

}  // namespace

void define_drum(KindBook& kinds) {
  Kind& drum = VEHICULO_BASE(kinds, P_BEAT);
  drum.begin_step = fall_with(kPull);
  drum.pressed = jump_or_dive;
  drum.step = drop_fast_trail;
  drum.end_step = take_usual_size;

  answer_ground(drum, touch_ground);
  answer(drum, kOrbs, fire_orb_while_held);
  answer(drum, vehicle_row(P_SPIDER).portal, change_quietly);
}

}  // namespace brinco::game
