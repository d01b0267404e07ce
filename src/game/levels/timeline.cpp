#include "game/levels/timeline.hpp"

#include <cmath>

#include "game/common/level_object.hpp"
#include "game/common/measures.hpp"

namespace brinco::game {
namespace {

double speed_of(int index) {
  return *row_of(TABLA_VELOCIDAD, index, kStopped);
}

}  // namespace

void Timeline::notice(const Content& content, const Placement& placement) {
  if (!kSpeedPortals.contains(placement.kind)) return;
  const Shape& shape = content.sprites[content.kinds[placement.kind].sprite.value()].shape;
  const double touched_after = shape.bounds(placement.at).left - (kVehicleX + kVehicleSide / 2);
  speeds_[touched_after] = speed_of(kSpeedPortals.place_of(placement.kind));
}

double Timeline::x_at(double frames) const {
  double scrolled = 0;
  double speed = speed_of(kStartingSpeed);
  for (const auto& [touched_after, next_speed] : speeds_) {
    // A portal acts from the frame after the first in which it overlaps the vehicle.
    // Even one that starts on top of the vehicle waits for the first frame's motion.
    const double soonest = scrolled == 0 ? 1 : 0;
    const double until_touch =
        std::max(soonest, std::floor((touched_after - scrolled) / speed) + 1);
    if (until_touch >= frames) break;
    frames -= until_touch;
    scrolled += until_touch * speed;
    speed = next_speed;
  }
  return kVehicleX + scrolled + frames * speed;
}

}  // namespace brinco::game
