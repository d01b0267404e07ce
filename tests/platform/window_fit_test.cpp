/*
 * Checks fit_window, which places the inside of a window so that its frame too lies within the
 * usable part of the screen. Some cases give exact rectangles; the others check the rules that any
 * result must keep.
 */
#include "platform/window_fit.hpp"

#include <gtest/gtest.h>

namespace brinco::platform {
namespace {

constexpr Borders kTitleBar{.top = 21, .left = 1, .bottom = 1, .right = 1};

// SDL_Rect is a C struct without an operator==.
bool same(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

TEST(WindowFit, OpensAt1280By720WhereThatFitsWithItsFrame) {
  // The window is centred with its frame: (1600 - 1280 - 2) / 2 + 1 = 160 across and (900 - 720 -
  // 22) / 2 + 21 = 100 down.
  EXPECT_TRUE(same(fit_window({0, 0, 1600, 900}, kTitleBar), {160, 100, 1280, 720}));
  EXPECT_TRUE(same(fit_window({0, 0, 1920, 1080}, {}), {320, 180, 1280, 720}));
  EXPECT_TRUE(same(fit_window({0, 0, 1280, 720}, {}), {0, 0, 1280, 720}));
}

// For the first case, 720 - 22 leaves 698 rows, room for 77 steps of 9, which gives 693 by 1232.
TEST(WindowFit, ElsewhereTakesTheLargest16By9ThatLeavesTheFrameOnTheScreen) {
  // The title bar of a screen of 1280 by 720, and a laptop's panel, leave less than 720.
  EXPECT_TRUE(same(fit_window({0, 0, 1280, 720}, kTitleBar), {24, 23, 1232, 693}));
  const struct {
    SDL_Rect usable;
    Borders borders;
  } cases[]{{{0, 0, 1280, 720}, kTitleBar},
            {{0, 0, 1366, 736}, kTitleBar},
            {{0, 32, 1024, 568}, {.top = 30, .left = 4, .bottom = 4, .right = 4}},
            {{100, 0, 1024, 600}, kTitleBar},
            {{0, 0, 640, 400}, {}}};
  for (const auto& [usable, borders] : cases) {
    const SDL_Rect inside = fit_window(usable, borders);
    // Multiplied crosswise, so the ratio is checked exactly, without rounding.
    EXPECT_EQ(inside.w * 9, inside.h * 16);
    EXPECT_GE(inside.x - borders.left, usable.x);
    EXPECT_GE(inside.y - borders.top, usable.y);
    EXPECT_LE(inside.x + inside.w + borders.right, usable.x + usable.w);
    EXPECT_LE(inside.y + inside.h + borders.bottom, usable.y + usable.h);
    // One step of 16 by 9 more would not fit.
    EXPECT_TRUE(inside.w + 16 + borders.left + borders.right > usable.w ||
                inside.h + 9 + borders.top + borders.bottom > usable.h);
  }
}

TEST(WindowFit, NeverShrinksBelowTheSmallestSize) {
  // Only 128 by 72 would fit here, so the smallest size wins over the screen.
  const SDL_Rect inside = fit_window({0, 0, 200, 100}, kTitleBar);
  EXPECT_EQ(inside.w, 320);
  EXPECT_EQ(inside.h, 180);
}

}  // namespace
}  // namespace brinco::platform
