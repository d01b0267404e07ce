/*
 * Draws small marked squares through a Camera and reads single pixels back, to pin down how stamps
 * and views are turned, mirrored, tinted, tiled and letterboxed. The fixture writes each texture
 * to a temporary folder and registers its sprite; only then may a picture be taken, because every
 * picture builds a new Camera from that folder and those sprites. Most tests judge a few sampled
 * points, and one sends the place where a dot was drawn back through an InputQueue to see that
 * drawing and pointing agree.
 */
#include "platform/camera.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "events.hpp"
#include "platform/input_queue.hpp"
#include "support/matchers.hpp"
#include "textures.hpp"

namespace brinco::platform {
namespace {

using engine::Stamp;
using engine::Vec2;

// The square and the usual view share this side and the same middle, so at a size of kSide a unit
// is a pixel and 10 and 30 are the middles of the quarters.
constexpr int kSide = 40;

struct Look {
  bool flip = false;
  engine::Glaze glaze = engine::Glaze::kMultiply;
  Uint32 ground = kWhite;
};

class Rendering : public testing::Test {
 protected:
  /// A square about its origin, of the ground colour but for the colour of its top left quarter.
  engine::SpriteId add(const std::string& name, Uint32 corner, const Look& look = {}) {
    constexpr engine::Box kBounds{-kSide / 2, -kSide / 2, kSide / 2, kSide / 2};
    const engine::Sprite sprite{.name = name,
                                .bounds = kBounds,
                                .artwork = {.texture = name,
                                            .window = kBounds,
                                            .tile = true,
                                            .flip = look.flip,
                                            .glaze = look.glaze}};
    const engine::TextureLayout layout(sprite);
    const OwnedSurface image = blank_texture(layout);
    paint(image, {0, 0, image->w, image->h}, look.ground);
    // This goes on after the ground, which would otherwise cover it. The quarter is measured on
    // the image itself, whose size comes from the layout and not from kSide.
    paint(image, {0, 0, image->w / 2, image->h / 2}, corner);
    write_texture(assets_, sprite, image);
    return sprites_.add(sprite);
  }

  OwnedSurface take(const std::vector<Stamp>& stamps, double view_angle, int width, int height) {
    const engine::View view{{-kSide / 2, -kSide / 2}, {kSide, kSide}, view_angle};
    return Camera(sprites_, assets_.path(), width, height).take({view, view, stamps});
  }

  /// The colours of the top left quarter and of the rest.
  std::pair<Uint32, Uint32> corner_and_ground(const Stamp& stamp) {
    const OwnedSurface image = take({stamp}, 0, kSide, kSide);
    return {pixel(image, 10, 10), pixel(image, 30, 30)};
  }

  /// The quarters of the view in reading order, as 'r' for red and '.' for anything else.
  std::string quarters(const Stamp& stamp, double view_angle = 0) {
    const OwnedSurface image = take({stamp}, view_angle, kSide, kSide);
    std::string seen;
    for (const int y : {10, 30}) {
      for (const int x : {10, 30}) seen += pixel(image, x, y) == kRed ? 'r' : '.';
    }
    return seen;
  }

  test::TemporaryFolder assets_;
  Sprites sprites_;
};

// The red quarter starts at the top left. A negative x scale sends it to the top right, the
// artwork's own flip to the bottom left. An angle of 90 is a quarter turn anticlockwise, for a
// stamp and for the view alike, and an upright stamp ignores the view's. Only the stamp's to pose
// is turned here, so the picture shows the end of its move.
TEST_F(Rendering, TurnsMirrorsAndTintsAsTheSimulationMeansIt) {
  const engine::SpriteId marked = add("marked", kRed);
  const engine::SpriteId flipped = add("flipped", kRed, {.flip = true});
  EXPECT_EQ(quarters({.sprite = marked}), "r...");
  EXPECT_EQ(quarters({.sprite = marked, .scale = {-1, 1}}), ".r..");
  EXPECT_EQ(quarters({.sprite = flipped}), "..r.");
  EXPECT_EQ(quarters({.sprite = marked, .to = {.angle = 90}}), "..r.");
  EXPECT_EQ(quarters({.sprite = marked, .to = {.angle = 180}}), "...r");
  EXPECT_EQ(quarters({.sprite = marked}, 90), "..r.");
  EXPECT_EQ(quarters({.sprite = marked, .upright = true}, 90), "r...");
  EXPECT_EQ(quarters({.sprite = marked, .blend = 0x0000ff}), "rrrr");
}

// Nothing is masked off, so the pixel must hold no bits above its red byte.
Uint32 red_of(Uint32 pixel) {
  return pixel >> 16;
}

TEST_F(Rendering, AGlazeKeepsShadingUnderAStrongColourAndPaintUnderAnyColour) {
  constexpr Uint32 kCream = 0xfff5ea;
  constexpr Uint32 kPeach = 0xeeb094;
  constexpr Uint32 kGreen = 0x1fa055;
  constexpr engine::Colour kPureRed = 0x0000ff;
  const engine::SpriteId shaded =
      add("shaded", kPeach, {.glaze = engine::Glaze::kKeepShading, .ground = kCream});
  const engine::SpriteId painted = add("painted", kGreen, {.glaze = engine::Glaze::kWhiteOnly});

  // Multiplied, the two would be reds only 7 % apart; the shade keeps its lightness instead.
  const auto [shade, cream] = corner_and_ground({.sprite = shaded, .blend = kPureRed});
  EXPECT_EQ(shade & ~kRed, 0U);
  EXPECT_EQ(cream & ~kRed, 0U);
  // The paints' own red bytes, 255 and 238, are only 17 apart; under the glaze the two reds must
  // end up about 58 apart.
  EXPECT_NEAR(red_of(cream), 246, 2);
  EXPECT_NEAR(red_of(shade), 188, 2);
  EXPECT_EQ(corner_and_ground({.sprite = shaded}), std::pair(kPeach, kCream));

  EXPECT_EQ(corner_and_ground({.sprite = painted, .blend = kPureRed}), std::pair(kGreen, kRed));
  // An engine colour has red in its lowest byte and a pixel has it in the highest, so 0xffff00
  // shows as 0x00ffff.
  EXPECT_EQ(corner_and_ground({.sprite = painted, .blend = 0xffff00}),
            std::pair(kGreen, 0x00ffffU));
}

TEST_F(Rendering, KeepsALargeMirroredPictureWholeInAQuarterTurnedView) {
  // The mirror moves red to the top right and the view's quarter turn brings it back to the top
  // left. The points sampled below, 50, 110, 170, 230 and so on, stay 30 pixels clear of the edge
  // at 200.
  const OwnedSurface image =
      take({{.sprite = add("marked", kRed), .scale = {-1, 1}}}, 90, 400, 400);
  for (int y = 50; y < image->h; y += 60) {
    for (int x = 50; x < image->w; x += 60) {
      ASSERT_EQ(pixel(image, x, y), x < 200 && y < 200 ? kRed : kWhite) << x << ", " << y;
    }
  }
}

TEST_F(Rendering, TilesFillTheViewWithoutASeamAndStayOutOfTheBars) {
  const engine::SpriteId tile = add("tile", kWhite);
  std::vector<Stamp> tiles;
  for (int i = 0; i < 9; ++i) {
    // The uneven offsets bring seams inside the view, at x = 5.2 and y = -8.4. The nine tiles
    // reach from -74.8 to 45.2 across and from -48.4 to 71.6 down, enough to cover the view's
    // corners at any angle.
    const engine::Pose pose{Vec2{i % 3 - 1.37, i / 3 - 0.71} * kSide};
    tiles.push_back({.sprite = tile, .from = pose, .to = pose});
  }
  constexpr int kBar = 20;
  constexpr int kShown = 333;
  for (const double angle : {0, 17}) {
    const OwnedSurface image = take(tiles, angle, kShown + 2 * kBar, kShown);
    for (int i = 0; i < image->w * image->h; ++i) {
      const int x = i % image->w;
      ASSERT_EQ(pixel(image, x, i / image->w), x < kBar || x >= kBar + kShown ? kBlack : kWhite)
          << "at " << x << ", " << i / image->w << " turned by " << angle;
    }
  }
}

TEST_F(Rendering, APointerFindsWhatIsDrawnUnderItInATurnedAndLetterboxedView) {
  const engine::SpriteId dot = add("dot", kWhite);
  constexpr Vec2 kCorner{100, 50};
  constexpr Vec2 kViewSize{160, 90};
  constexpr Vec2 kWindow{300, 260};
  for (const double angle : {0, 30, 90, 180, 301}) {
    const engine::View turned{kCorner, kViewSize, angle};
    // The furthest place is about 38 from the view's middle at 180, 95, within half its height of
    // 45, so no turn takes a dot out of the picture.
    for (const Vec2 place : {Vec2{150, 80}, {205, 110}, {218, 90}}) {
      const Stamp stamp{.sprite = dot, .from = {place}, .to = {place}, .scale = {0.1, 0.1}};
      const OwnedSurface image =
          Camera(sprites_, assets_.path(), kWindow.x, kWindow.y).take({turned, turned, {stamp}});
      // Where the dot shows, as the middle of its pixels; a pointer falls on whole pixels.
      Vec2 sum;
      int lit = 0;
      for (int i = 0; i < image->w * image->h; ++i) {
        if (pixel(image, i % image->w, i / image->w) != kWhite) continue;
        sum += Vec2{i % image->w + 0.5, i / image->w + 0.5};
        ++lit;
      }
      // Without a lit pixel the mean below would divide by zero.
      ASSERT_GT(lit, 0) << "turned by " << angle;
      InputQueue queue;
      queue.handle(motion(std::lround(sum.x / lit), std::lround(sum.y / lit)), kWindow);
      const Vec2 pointed = turned.to_room(queue.take(kViewSize, kWindow).pointer);
      EXPECT_NEAR(pointed.x, place.x, 1) << "turned by " << angle;
      EXPECT_NEAR(pointed.y, place.y, 1) << "turned by " << angle;
    }
  }
}

TEST_F(Rendering, NamesAMissingOrBrokenTexture) {
  const Stamp stamp{.sprite = add("block", kRed)};
  const std::filesystem::path file = texture_file(assets_.path(), sprites_[stamp.sprite]);
  const auto names_it = test::fails_with("block.webp");
  // The file is cut short before it is removed, as resizing needs it to exist. Once it is gone,
  // building the Camera must already fail.
  std::filesystem::resize_file(file, 40);
  EXPECT_THAT([&] { quarters(stamp); }, names_it);
  std::filesystem::remove(file);
  EXPECT_THAT([&] { Camera(sprites_, assets_.path(), kSide, kSide); }, names_it);
}

}  // namespace
}  // namespace brinco::platform
