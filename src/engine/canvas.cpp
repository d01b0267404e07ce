/*
 * Turns the state of a world into stamps, the sprites to show for one frame. `draw` empties the
 * picture, lets the background, the ellipses and the instances add stamps through one Canvas, and
 * then sorts them by depth. The Canvas writes straight into that picture, and `add` numbers the
 * stamps as they arrive. A stamp runs from a `from` pose to a `to` pose, which is how motion
 * within the frame is told.
 */
#include "engine/canvas.hpp"

#include <cmath>
#include <limits>
#include <string>
#include <tuple>

namespace brinco::engine {
namespace {

/// Covers a frame's slide and what draw handlers add around an instance.
constexpr double kSightMargin = 100;

// The largest depth sorts first, so backgrounds and ellipses lie behind the instances.
constexpr int kBackgroundDepth = std::numeric_limits<int>::max();
/// How wide the three sizes of ellipse grow.
constexpr std::array<double, 3> kEllipseWidths{110, 180, 260};

Stamp shifted(Stamp stamp, Vec2 shift) {
  stamp.from.position += shift;
  stamp.to.position += shift;
  return stamp;
}

void draw_background(Canvas& canvas, const World& world, const Background& background) {
  const Box& image = world.content().sprites[background.image].bounds;
  // The image is stretched to fill the view. With a view 800 wide and an image from -200 to 200,
  // the stretch is 2 and the origin 400, which puts the image's left edge on the view's.
  const Vec2 stretch{world.view().size.x / image.size().x, world.view().size.y / image.size().y};
  const Vec2 origin{-image.left * stretch.x, -image.top * stretch.y};
  canvas.add({.sprite = background.image,
              .from = {world.last_view().position + origin},
              .to = {world.view().position + origin},
              .scale = stretch,
              .upright = true,
              .depth = kBackgroundDepth});

  const Backdrop& backdrop = world.state().backdrop;
  for (const BackgroundLayer& layer : background.layers) {
    // World::move has already added the speed to `travelled`, so `from` takes it off again.
    // Travelled 100, speed 4 and parallax 0.5 give a slide from -48 to -50.
    const double x = -backdrop.travelled * layer.parallax;
    canvas.add_repeated({.sprite = layer.sprite,
                         .from = {{x + backdrop.speed * layer.parallax, layer.y}},
                         .to = {{x, layer.y}},
                         .depth = kBackgroundDepth},
                        canvas.in_sight().left, canvas.in_sight().right);
  }
}

void draw_ellipse(Canvas& canvas, const World& world, SpriteId sprite, const Ellipse& ellipse) {
  // Falls from 1 towards 0 with age. The cube below makes growth quick at first: a width of 110
  // starts at 22 and has reached 99 at half the lifetime.
  const double left_to_live = 1 - static_cast<double>(ellipse.age) / Ellipse::kLifetime;
  const double width =
      kEllipseWidths[index_of(ellipse.size)] * (1 - 0.8 * std::pow(left_to_live, 3));
  const double scale = width / world.content().sprites[sprite].bounds.size().x;
  canvas.add({.sprite = sprite,
              .from = {ellipse.position},
              .to = {ellipse.position},
              .scale = {scale, scale},
              .blend = ellipse.colour,
              .opacity = left_to_live,
              .depth = kBackgroundDepth});
}

void draw_instance(Canvas& canvas, const World& world, const Instance& instance) {
  const Kind& kind = world.kind_of(instance);
  if (!kind.draw && !instance.sprite) return;
  // A draw handler is not called for an instance out of sight, so what it draws should stay within
  // the margin around the instance. Upright kinds skip this test.
  if (!kind.upright && !world.extent_of(instance).overlaps(canvas.in_sight())) return;
  if (kind.draw) {
    kind.draw(canvas, world, instance);
  } else {
    canvas.add(canvas.stamp_of(instance));
  }
}

}  // namespace

Canvas::Canvas(const World& world, Picture& picture) : world_(world), picture_(picture) {
  const View& view = world.view();
  // The margin is added before the turn, so it lies along the view's own sides.
  const Vec2 half = view.size * 0.5 + Vec2{kSightMargin, kSightMargin};
  in_sight_ = Transform{.position = view.box().centre(), .angle = view.angle}.apply(
      Box{-half.x, -half.y, half.x, half.y});
}

Stamp Canvas::stamp_of(const Instance& instance) const {
  const Kind& kind = world_.kind_of(instance);
  Stamp stamp{.from = instance.slides ? instance.last_pose : instance.pose(),
              .to = instance.pose(),
              .scale = instance.scale,
              .blend = instance.blend,
              .upright = kind.upright,
              .depth = kind.depth};
  if (instance.sprite) {
    const Sprite& sprite = world_.content().sprites[*instance.sprite];
    stamp.sprite = *instance.sprite;
    // The remainder is taken first: with 12 frames and a hold of 3, frame 17 becomes 5 and shows
    // picture 1.
    stamp.picture = instance.frame % sprite.frames() / sprite.hold;
  }
  return stamp;
}

void Canvas::add(Stamp stamp) {
  if (world_.content().sprites[stamp.sprite].blank()) return;
  stamp.order = static_cast<int>(picture_.stamps.size());
  picture_.stamps.push_back(stamp);
}

void Canvas::add_repeated(const Stamp& stamp, double left, double right) {
  const Box& tile = world_.content().sprites[stamp.sprite].bounds;
  const double width = tile.size().x;
  const double edge = stamp.to.position.x + tile.left;
  const double end = std::min(right, in_sight_.right);
  // Rounding down picks the tile that covers the left limit. With tiles 64 wide, an edge at -50
  // and a limit of -100, n starts at -1 and the first tile at -114.
  const double first = std::floor((std::max(left, in_sight_.left) - edge) / width);
  for (double n = first; edge + n * width < end; ++n) add(shifted(stamp, {n * width, 0}));
}

void Canvas::add_number(const Stamp& stamp, int number) {
  const Box& cell = world_.content().sprites[stamp.sprite].bounds;
  const std::string digits = std::to_string(std::max(number, 0));
  const double width = cell.size().x;
  // Three digits in cells 20 wide that begin at -10 are put at -20, 0 and 20, so the text runs
  // from -30 to 30 before scaling.
  double x = -width * static_cast<double>(digits.size()) / 2 - cell.left;
  for (const char digit : digits) {
    Stamp glyph = shifted(stamp, {x * stamp.scale.x, -cell.top * stamp.scale.y});
    glyph.picture = digit - '0';
    add(glyph);
    x += width;
  }
}

void draw(const World& world, Picture& picture) {
  const Content& content = world.content();
  const State& state = world.state();
  picture.from = world.last_view();
  picture.to = world.view();
  picture.cursor = state.cursor;
  picture.stamps.clear();

  Canvas canvas(world, picture);
  if (const auto id = state.backdrop.background) {
    draw_background(canvas, world, content.backgrounds[*id]);
  }
  if (const auto sprite = content.ellipse_sprite) {
    for (const Ellipse& ellipse : state.ellipses) draw_ellipse(canvas, world, *sprite, ellipse);
  }
  state.instances.each_slot([&](const Instance& instance) {
    // A departing instance is no longer alive but is still drawn for this frame, so that it is
    // seen to slide out.
    if (instance.alive || instance.departing) draw_instance(canvas, world, instance);
  });
  // This sort is not stable, so `order` has to settle equal depths: 5, 9, 5 come out as 9, the
  // first 5, the second 5.
  std::ranges::sort(picture.stamps, [](const Stamp& a, const Stamp& b) {
    return std::tie(b.depth, a.order) < std::tie(a.depth, b.order);
  });
}

}  // namespace brinco::engine
