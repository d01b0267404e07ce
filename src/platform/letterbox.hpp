#pragma once

#include <cmath>

#include "engine/geometry.hpp"

namespace brinco::platform {

/// The largest area of a screen, centred and on whole pixels, that has the proportions of a view.
inline engine::Box letterbox(engine::Vec2 view, engine::Vec2 screen) {
  const engine::Vec2 fitted = view * std::min(screen.x / view.x, screen.y / view.y);
  // Rounding down leaves no one-pixel bar where the proportions all but match.
  const engine::Vec2 bar{std::floor(std::max(0.0, screen.x - fitted.x) / 2),
                         std::floor(std::max(0.0, screen.y - fitted.y) / 2)};
  return {bar.x, bar.y, screen.x - bar.x, screen.y - bar.y};
}

/// Where a point of the screen lies in the view that is letterboxed on it.
inline engine::Vec2 screen_to_view(engine::Vec2 point, engine::Vec2 view, engine::Vec2 screen) {
  const engine::Box area = letterbox(view, screen);
  return {(point.x - area.left) / area.size().x * view.x,
          (point.y - area.top) / area.size().y * view.y};
}

}  // namespace brinco::platform
