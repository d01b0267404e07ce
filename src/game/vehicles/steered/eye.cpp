// P_OJO, the eye: stays in its place and fires a bullet in every frame that the button is held.

#include "game/common/measures.hpp"
#include "game/vehicles/core/triggers.hpp"
#include "game/vehicles/steered/pinned.hpp"
#include "game/vehicles/vehicles.hpp"

namespace brinco::game {
namespace {

constexpr Vec2 kPin{kVehicleX, 244};
/// Fixed in the room: it follows neither the eye nor the view.
constexpr Vec2 kMuzzle{175, 240};

void fire(World& world, Instance&) {
  world.create(P_BALL_P03, kMuzzle);
}

void leave_trail_and_flash(World& world, Instance& self, Instance& partner) {
  drop_slow_trail(world, self);
  leave_flash(world, self, partner);
}

}  // namespace

void define_eye(KindBook& kinds) {
  Kind& eye = define_pinned_vehicle(kinds, P_OJO, kPin);
  eye.held = fire;
  eye.step = in_order(eye.step, restart_skin);
  eye.destroy = leave_trail_and_flash;

  answer(eye, O_PLAYER_C_13, change_quietly);
}

}  // namespace brinco::game
