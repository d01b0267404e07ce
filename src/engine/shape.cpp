/*
 * Tests convex shapes for overlap by looking for a line that separates them. A shape keeps its
 * corners about its own origin, with their bounding box and radius worked out once; a test lays
 * the corners out in the room for as long as it runs. Between two shapes the bounding boxes are
 * compared first, and the edges only where the boxes do not settle it.
 */
#include "engine/shape.hpp"

#include <array>
#include <limits>
#include <span>
#include <stdexcept>

namespace brinco::engine {
namespace {

using Corners = std::span<const Vec2>;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

double cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

Box box_around(Corners corners) {
  Box box{kInfinity, kInfinity, -kInfinity, -kInfinity};
  for (const Vec2 corner : corners) box = box.joined({corner.x, corner.y, corner.x, corner.y});
  return box;
}

/// A shape's corners where they stand in the room, kept off the heap.
class Outline {
 public:
  Outline(const Shape& shape, const Transform& at) : count_(shape.corners().size()) {
    // The scaled axes are turned once here, so that each corner needs only multiplications and
    // additions.
    const Vec2 across = rotated({at.scale.x, 0}, at.angle);
    const Vec2 down = rotated({0, at.scale.y}, at.angle);
    std::ranges::transform(shape.corners(), corners_.begin(), [&](Vec2 corner) {
      return at.position + across * corner.x + down * corner.y;
    });
  }

  Corners corners() const { return {corners_.data(), count_}; }

 private:
  std::array<Vec2, Shape::kMostCorners> corners_;
  std::size_t count_;
};

struct Interval {
  double low = kInfinity;
  double high = -kInfinity;
};

// The values are distances from the edge's line times the edge's length, all shifted by one
// constant. Only intervals taken with the same edge can be compared.
Interval distances_from(Vec2 edge, Corners corners) {
  Interval interval;
  for (const Vec2 corner : corners) {
    const double distance = cross(edge, corner);
    interval = {std::min(interval.low, distance), std::max(interval.high, distance)};
  }
  return interval;
}

/// Two convex outlines are apart exactly when a line along an edge of either runs between them.
bool an_edge_separates(Corners edges_of, Corners other) {
  // Starting from the last corner takes in the closing edge. Callers rule out empty shapes first,
  // as there must be a last corner.
  Vec2 last = edges_of.back();
  for (const Vec2 corner : edges_of) {
    const Vec2 edge = corner - last;
    const double tolerance = kTouchTolerance * length(edge);
    const Interval a = distances_from(edge, edges_of);
    const Interval b = distances_from(edge, other);
    // For a box from 0 to 10 and the point (10, 5), the edge at x = 10 gives -100 to 0 against
    // -100, so a point on the edge is outside.
    if (a.high <= b.low + tolerance || b.high <= a.low + tolerance) return true;
    last = corner;
  }
  return false;
}

// All corners must lie on one side of every edge, whichever way round they are listed. Corners on
// a single line lie on neither side and are refused, as are fewer than three.
bool is_convex(Corners corners) {
  bool left = false;
  bool right = false;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2 edge = corners[(i + 1) % corners.size()] - corners[i];
    for (const Vec2 corner : corners) {
      const double side = cross(edge, corner - corners[i]);
      left = left || side < 0;
      right = right || side > 0;
    }
  }
  return left != right;
}

}  // namespace

Vec2 Transform::apply(Vec2 point) const {
  return position + rotated({point.x * scale.x, point.y * scale.y}, angle);
}

Box Transform::apply(const Box& box) const {
  if (angle == 0) {
    // A negative scale swaps the sides: 0 to 10 at scale -1 and position 100 gives 100 and 90.
    const Vec2 a = position + Vec2{box.left * scale.x, box.top * scale.y};
    const Vec2 b = position + Vec2{box.right * scale.x, box.bottom * scale.y};
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  }
  return box_around(std::array{apply(Vec2{box.left, box.top}), apply(Vec2{box.right, box.top}),
                               apply(Vec2{box.right, box.bottom}),
                               apply(Vec2{box.left, box.bottom})});
}

// The bounds are declared before the corners, so they are computed before the vector is moved
// from.
Shape::Shape(std::vector<Vec2> corners, bool is_box)
    : bounds_(box_around(corners)), is_box_(is_box), corners_(std::move(corners)) {
  for (const Vec2 corner : corners_) radius_ = std::max(radius_, length(corner));
}

Shape Shape::box(const Box& box) {
  const auto [left, top, right, bottom] = box;
  return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}, true};
}

Shape Shape::ellipse(const Box& box) {
  const Vec2 radii = box.size() * 0.5;
  std::vector<Vec2> corners;
  for (int i = 0; i < kMostCorners; ++i) {
    const Vec2 spoke = heading(360.0 * i / kMostCorners);
    corners.push_back(box.centre() + Vec2{spoke.x * radii.x, spoke.y * radii.y});
  }
  return {std::move(corners), false};
}

Shape Shape::polygon(std::vector<Vec2> corners) {
  if (corners.size() > kMostCorners || !is_convex(corners)) {
    throw std::invalid_argument("a polygon must be convex, with 3 to 32 corners");
  }
  return {std::move(corners), false};
}

Box Shape::bounds(const Transform& transform) const {
  // A turned shape is measured by its corners, as its turned bounds can reach too far: 14.1 for a
  // circle of radius 10 at 45 degrees.
  if (transform.angle == 0 || empty()) return transform.apply(bounds_);
  return box_around(Outline(*this, transform).corners());
}

Shape Shape::upside_down() const {
  std::vector<Vec2> corners = corners_;
  for (Vec2& corner : corners) corner.y = -corner.y;
  return {std::move(corners), is_box_};
}

bool overlap(const Shape& a, const Transform& at_a, const Shape& b, const Transform& at_b) {
  if (a.empty() || b.empty() || !a.bounds(at_a).overlaps(b.bounds(at_b))) return false;
  // Boxes that are not turned fill their bounds, which have just been found to overlap.
  if (a.is_box() && b.is_box() && at_a.angle == 0 && at_b.angle == 0) return true;
  const Outline first(a, at_a);
  const Outline second(b, at_b);
  return !an_edge_separates(first.corners(), second.corners()) &&
         !an_edge_separates(second.corners(), first.corners());
}

bool contains(const Shape& shape, const Transform& at, Vec2 point) {
  return !shape.empty() && !an_edge_separates(Outline(shape, at).corners(), std::array{point});
}

}  // namespace brinco::engine
