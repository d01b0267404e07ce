/*
 * Feeds FrameClock made-up times, so that its dealing of frames is checked without waiting.
 */
#include "platform/frame_clock.hpp"

#include <gtest/gtest.h>

namespace brinco::platform {
namespace {

using namespace std::chrono_literals;

constexpr FrameClock::Time kStart{};

TEST(FrameClock, DealsThirtyFramesASecondOnAnyDisplay) {
  for (const int rate : {24, 60, 144}) {
    FrameClock clock;
    int frames = 0;
    for (int i = 1; i <= 100 * rate; ++i) {
      // The extra millisecond keeps the last step, at 100 s, off the exact edge of frame 3000.
      frames += clock.advance(kStart + 1ms + std::chrono::nanoseconds(1s) * i / rate).frames;
    }
    EXPECT_EQ(frames, 3000) << rate;
  }
}

TEST(FrameClock, CatchesUpAShortStallAndGivesUpALongOne) {
  FrameClock clock;
  const FrameClock::Due short_stall = clock.advance(kStart + 150ms);
  // 150 ms are 4.5 frames: four are due and half of one remains as progress.
  EXPECT_EQ(short_stall.frames, 4);
  EXPECT_FALSE(short_stall.stalled);
  EXPECT_NEAR(clock.progress(), 0.5, 1e-9);

  const FrameClock::Due long_stall = clock.advance(kStart + 3s);
  EXPECT_EQ(long_stall.frames, 1);
  EXPECT_TRUE(long_stall.stalled);
  // 30 ms is less than a frame, so nothing of the long stall was kept.
  EXPECT_EQ(clock.advance(kStart + 3s + 30ms).frames, 0);
}

}  // namespace
}  // namespace brinco::platform
