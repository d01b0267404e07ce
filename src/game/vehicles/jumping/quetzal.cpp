// P_QEL, the quetzal: a press jumps from a surface, and in the air it glides until the release.
// It jumps up and falls down whatever the gravity state. All quetzals share one glide flag.

#include "game/vehicles/core/triggers.hpp"
#include "game/vehicles/core/vehicle.hpp"
#include "game/vehicles/vehicles.hpp"

namespace brinco::game {
namespace {

// Together these make a jump 180 px high and 19 frames long.
constexpr double kJumpSpeed = 40;
constexpr double kPull = 4;
/// The pull is added to this, so a glide sinks 5.5 px a frame.
constexpr double kGlideSpeed = 1.5;

void end_glide(World& world, Instance&) {
  world[global::qel] = 0;
}

void jump_or_glide(World& world, Instance& self) {
  if (PRUEBA_SUELO(world, self, kDown)) {
    self.speed.y = -kJumpSpeed;
  } else {
    world[global::qel] = 1;
  }
}

void fall_or_glide(World& world, Instance& self) {
  if (PRUEBA_SUELO(world, self, kDown)) return;
  if (world[global::qel] == 1) {
    self.speed.y = kGlideSpeed;
  } else {
    self.set_gravity(kDown, kPull);
  }
}

/// A resting quetzal lands again in every frame, which keeps its wings still.
void touch_ground(World& world, Instance& self, Instance& ground) {
  restart_skin(world, self);
  land_or_die(world, self, ground);
}

}  // namespace

void define_quetzal(KindBook& kinds) {
  Kind& quetzal = VEHICULO_BASE(kinds, P_QEL);
  quetzal.create = in_order(drop_slow_trail, end_glide, take_usual_size, wear_skin);
  quetzal.pressed = jump_or_glide;
  quetzal.released = end_glide;
  quetzal.step = fall_or_glide;
  quetzal.end_step = in_order(drop_fast_trail, wear_skin);
  quetzal.destroy = leave_backdrop_and_flash;

  answer_ground(quetzal, touch_ground);
  answer(quetzal, O_ENE_QEL, die);
}

}  // namespace brinco::game
