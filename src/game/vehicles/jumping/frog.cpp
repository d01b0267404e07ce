// P_BALL_DOBLE, the frog: each press is a jump, in the air too, and it has two between landings.
// It jumps up and falls down whatever the gravity state.

#include "game/vehicles/core/triggers.hpp"
#include "game/vehicles/core/vehicle.hpp"
#include "game/vehicles/vehicles.hpp"

namespace brinco::game {
namespace {

// Together these make a jump 102 px high from a surface, and 77 px high in the air.
constexpr double kJumpSpeed = 25;
constexpr double kPull = 3.5;
constexpr int kJumps = 2;

/// The frog's one variable: how many jumps it has left.
enum Variable : std::size_t { jump };

void refill_jumps(World&, Instance& self) {
  self.variables[jump] = kJumps;
}

/// A skin that has no leaping form goes on showing what it shows.
void change_form(World& world, Instance& self, SpriteId family) {
  const auto skin = chosen_skin(world, vehicle_row(self.kind), family, kLeapingSkinCount);
  if (skin) self.play(*skin);
}

void leap(World& world, Instance& self) {
  if (self.variables[jump] <= 0) return;
  self.speed.y = -kJumpSpeed;
  --self.variables[jump];
  change_form(world, self, sprite::S_PLAYER_01_SALTO);
}

void tuck_legs(World& world, Instance& self) {
  change_form(world, self, sprite::S_PLAYER_01);
}

void touch_ground(World& world, Instance& self, Instance& ground) {
  refill_jumps(world, self);
  land_or_die(world, self, ground);
}

}  // namespace

void define_frog(KindBook& kinds) {
  Kind& frog = VEHICULO_BASE(kinds, P_BALL_DOBLE);
  frog.create = in_order(drop_slow_trail, refill_jumps, restart_skin);
  frog.begin_step = nullptr;
  frog.pressed = leap;
  frog.released = tuck_legs;
  frog.step = fall_downward_with(kPull);

  answer_ground(frog, touch_ground);
  answer(frog, OT_SCALA_APLICA, take_zone_size);
}

}  // namespace brinco::game
