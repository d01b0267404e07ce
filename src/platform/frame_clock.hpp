#pragma once

#include <chrono>

#include "engine/ids.hpp"

namespace brinco::platform {

/// Deals out game frames at their fixed rate, whatever the display's.
class FrameClock {
 public:
  using Time = std::chrono::steady_clock::time_point;
  using Frames = std::chrono::duration<double, std::ratio<1, engine::kFramesPerSecond>>;

  /// Any more frames at once would carry the player blind into the next obstacle.
  static constexpr int kMostCaughtUp = 4;

  struct Due {
    int frames = 0;
    /// Time was lost that will not be caught up.
    bool stalled = false;
  };

  /// A frame has begun just now, and none is owed.
  void restart(Time now) {
    last_ = now;
    progress_ = 0;
  }

  Due advance(Time now) {
    progress_ += Frames(now - last_).count();
    last_ = now;
    if (progress_ >= kMostCaughtUp + 1) {
      restart(now);
      return {.frames = 1, .stalled = true};
    }
    const int frames = static_cast<int>(progress_);
    progress_ -= frames;
    return {.frames = frames};
  }

  /// How much of the latest frame's time has passed, from 0 to 1.
  double progress() const { return progress_; }

 private:
  Time last_;
  double progress_ = 0;
};

}  // namespace brinco::platform
