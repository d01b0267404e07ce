// P_ESTRELLA, the star: follows the height of the pointer while the button is held.

#include "game/common/measures.hpp"
#include "game/vehicles/core/triggers.hpp"
#include "game/vehicles/core/vehicle.hpp"
#include "game/vehicles/vehicles.hpp"

namespace brinco::game {
namespace {

constexpr double kLongestStep = 40;

void follow_pointer(World& world, Instance& self) {
  step_toward(world, self, {kVehicleX, world.pointer().y}, kLongestStep);
}

}  // namespace

void define_star(KindBook& kinds) {
  Kind& star = VEHICULO_BASE(kinds, P_ESTRELLA);
  star.animation_end = restart_skin;
  star.begin_step = nullptr;
  star.held = follow_pointer;
  star.end_step = in_order(drop_fast_trail, take_usual_size);
  star.destroy = leave_flash;

  answer(star, kBlocks, die);
  ignore(star, kPads);
}

}  // namespace brinco::game
