#pragma once

#include <SDL.h>
#include <algorithm>

namespace brinco::platform {

/// The thickness of the frame that the desktop draws about a window.
struct Borders {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;

  bool operator==(const Borders&) const = default;
};

/// The window's inside, where it is to stand: the whole of it, borders and title bar included,
/// within `usable`, centred there. It is 1280 by 720 where that fits, or else the largest size of
/// 16 by 9 that does, but never less than 320 by 180.
inline SDL_Rect fit_window(const SDL_Rect& usable, const Borders& borders) {
  // In steps of 16 by 9: 80 make 1280 by 720, 20 make 320 by 180.
  constexpr int kWide = 16, kHigh = 9, kMostSteps = 80, kFewestSteps = 20;
  const int room_x = usable.w - borders.left - borders.right;
  const int room_y = usable.h - borders.top - borders.bottom;
  const int steps = std::clamp(std::min(room_x / kWide, room_y / kHigh), kFewestSteps, kMostSteps);
  const int width = steps * kWide, height = steps * kHigh;
  return {usable.x + borders.left + (room_x - width) / 2,
          usable.y + borders.top + (room_y - height) / 2, width, height};
}

}  // namespace brinco::platform
