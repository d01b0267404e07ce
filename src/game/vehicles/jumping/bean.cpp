// P_ANTIJUMP, the jumping bean: every release of the button is a jump, in the air too.
// It jumps up and falls down whatever the gravity state.

#include "game/vehicles/core/triggers.hpp"
#include "game/vehicles/core/vehicle.hpp"
#include "game/vehicles/vehicles.hpp"

namespace brinco::game {
namespace {

// Together these make a jump 91 px high from a surface, and 66 px high in the air.
constexpr double kJumpSpeed = 25;
constexpr double kPull = 4;

/// A jump also undoes whatever size a size zone gave it.
void jump(World&, Instance& self) {
  self.speed.y = -kJumpSpeed;
  self.resize(TABLA_SCALA.zone[kNormalSize]);
}

}  // namespace

void define_bean(KindBook& kinds) {
  Kind& bean = VEHICULO_BASE(kinds, P_ANTIJUMP);
  bean.create = in_order(drop_slow_trail, restart_skin);
  bean.begin_step = nullptr;
  bean.released = jump;
  bean.step = fall_downward_with(kPull);
  bean.destroy = leave_backdrop_and_flash;

  answer(bean, OT_SCALA_APLICA, take_zone_size);
  ignore(bean, O_PATH_ANTI_10);
}

}  // namespace brinco::game
