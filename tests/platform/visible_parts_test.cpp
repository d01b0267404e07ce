#include "platform/visible_parts.hpp"

#include <gtest/gtest.h>

#include "textures.hpp"

namespace brinco::platform {
namespace {

using engine::Box;
using engine::TexelRect;

// A texel in two parts would be blended twice, and one in none would be lost.
TEST(VisibleParts, HoldAllThatFilteringShowsOnceAndLeaveMuchOut) {
  const engine::TextureLayout layout({.pictures = 2, .artwork = {.window = {0, 0, 210, 130}}});
  const TexelRect picture = layout.picture(1);
  // A lone texel in the corner of its cell, an L, and the last texel of a cell that is cut short.
  const TexelRect marks[]{{20, 39, 1, 1}, {85, 5, 10, 100}, {85, 90, 60, 15}, {209, 129, 1, 1}};
  const OwnedSurface texture = blank_texture(layout);
  paint(texture, layout.picture(0), kRed);
  for (const auto& [x, y, width, height] : marks) {
    paint(texture, {picture.x + x, picture.y + y, width, height}, kRed);
  }

  const Parts parts = visible_parts(*texture, picture, 1);
  int drawn = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const engine::Vec2 at{(x + 0.5) / picture.width, (y + 0.5) / picture.height};
      const auto holders = std::ranges::count_if(parts, [&](const Box& part) {
        return part.contains({at.x, at.y, at.x, at.y});
      });
      const bool shows = std::ranges::any_of(marks, [&](const TexelRect& mark) {
        return mark.x - 1 <= x && x <= mark.x + mark.width && mark.y - 1 <= y &&
               y <= mark.y + mark.height;
      });
      ASSERT_TRUE(holders == 1 || (holders == 0 && !shows)) << "at " << x << ", " << y;
      drawn += holders;
    }
  }
  EXPECT_LT(drawn, picture.width * picture.height / 3);
  for (const Box& part : parts) EXPECT_TRUE((Box{0, 0, 1, 1}.contains(part)));
}

}  // namespace
}  // namespace brinco::platform
