#pragma once

#include <map>

#include "game/common/engine.hpp"

namespace brinco::game {

/// Works out which point of a level reaches the vehicle when, from the speed portals on the way.
class Timeline {
 public:
  /// Notes the placement if it is a speed portal.
  void notice(const Content& content, const Placement& placement);

  /// The x, as the room starts, of what is level with the vehicle after so many frames.
  double x_at(double frames) const;

 private:
  /// Pixels a frame, by how far the level has scrolled when the portal is touched.
  std::map<double, double> speeds_;
};

}  // namespace brinco::game
