/*
 * Shakes the view for a set number of frames: scr_Temblor raises a flag and sets an alarm, the
 * step handler then moves the view at random, and the alarm puts it back.
 */
#include "game/state/state.hpp"

namespace brinco::game {
namespace {

constexpr double kShakeReach = 20;

/// The controller's variables: whether it shakes, and the view position that it shakes around.
enum Variable : std::size_t { temblor, posicionx, posiciony };

Vec2 resting_place(const Instance& self) {
  return {self.variables[posicionx], self.variables[posiciony]};
}

void shake(World& world, Instance& self) {
  if (self.variables[temblor] != 1) return;
  Random& random = world.state().random;
  // Offsets from the stored centre, not from the present view, so the shaking cannot drift.
  world.view().position = resting_place(self) + Vec2{random.uniform(-kShakeReach, kShakeReach),
                                                     random.uniform(-kShakeReach, kShakeReach)};
}

void settle(World& world, Instance& self) {
  world.view().position = resting_place(self);
  self.variables[temblor] = 0;
}

}  // namespace

void define_screen_shake(KindBook& kinds) {
  Kind& controller = kinds.define_bare(O_CONTROL_TEMBLOR);
  controller.step = shake;
  controller.alarm = settle;
}

void scr_Temblor(World& world, int frames) {
  world.each(O_CONTROL_TEMBLOR, [frames](Instance& controller) {
    controller.variables[temblor] = 1;
    // A call during a shake replaces the frames that were left.
    controller.alarm = frames;
  });
}

}  // namespace brinco::game
