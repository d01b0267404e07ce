// P_WAVE, the hummingbird: flies away from the gravity side from a press until the release, and
// toward it from then on. Nothing sets its motion in between, so an orb's push or a landing lasts.

#include "game/vehicles/core/triggers.hpp"
#include "game/vehicles/core/vehicle.hpp"
#include "game/vehicles/vehicles.hpp"

namespace brinco::game {
namespace {

/// Vertical pixels a frame, for the speed indices 0 to 6.
constexpr std::array<double, 7> TABLA_VELOCIDAD_WAVE{10, 15, 18, 21, 24, 27, 30};

void fly(const World& world, Instance& self, double direction) {
  if (const double* speed = row_of(TABLA_VELOCIDAD_WAVE, world[global::velocidad])) {
    self.set_motion(direction, *speed);
  }
}

/// Its look follows its heading, and not the gravity.
void turn(const World& world, Instance& self, double direction) {
  const SpriteId family = direction == kDown ? sprite::S_WAVE : sprite::S_ANTIWAVE;
  if (const auto skin = chosen_skin(world, vehicle_row(P_WAVE), family)) self.play(*skin);
  fly(world, self, direction);
}

void turn_toward_gravity(World& world, Instance& self) {
  if (const auto side = gravity_side(world)) turn(world, self, *side);
}

void turn_against_gravity(World& world, Instance& self) {
  if (const auto side = gravity_side(world)) turn(world, self, *side == kDown ? kUp : kDown);
}

/// Moves only one that a room places: portals and duals put what they make at rest.
void set_out(World& world, Instance& self) {
  fly(world, self, kDown);
  turn_toward_gravity(world, self);
}

void turn_at_gravity_portal(World& world, Instance& self, Instance& portal) {
  consume_ring(world, self, portal);
  turn_toward_gravity(world, self);
}

}  // namespace

void define_hummingbird(KindBook& kinds) {
  Kind& bird = VEHICULO_BASE(kinds, P_WAVE);
  bird.create = in_order(drop_slow_trail, take_usual_size, set_out);
  bird.begin_step = nullptr;
  bird.pressed = turn_against_gravity;
  bird.released = turn_toward_gravity;
  bird.step = size_by(TABLA_SCALA.wave);
  bird.destroy = leave_flash;

  answer(bird, kBlocks, die);
  answer(bird, kGravityPortals, turn_at_gravity_portal);
  ignore(bird, {O_PATH_SALTO_50, O_PATH_SALTO_40});
}

}  // namespace brinco::game
