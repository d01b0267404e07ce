// P_JETPACK, the axolotl: climbs at a steady speed while the button is held.
// It climbs up and falls down whatever the gravity state.

#include "game/vehicles/core/triggers.hpp"
#include "game/vehicles/core/vehicle.hpp"
#include "game/vehicles/vehicles.hpp"

namespace brinco::game {
namespace {

// The pull acts against the climb, which comes to 16 px a frame.
constexpr double kClimbSpeed = 20;
constexpr double kPull = 4;

void climb(World&, Instance& self) {
  self.speed.y = -kClimbSpeed;
}

}  // namespace

void define_axolotl(KindBook& kinds) {
  Kind& axolotl = VEHICULO_BASE(kinds, P_JETPACK);
  axolotl.create = in_order(drop_slow_trail, restart_skin);
  axolotl.begin_step = nullptr;
  axolotl.held = climb;
  axolotl.step = fall_downward_with(kPull);
  axolotl.destroy = leave_backdrop_and_flash;

  answer(axolotl, OT_SCALA_APLICA, take_zone_size);
}

}  // namespace brinco::game
