#pragma once

#include <vector>

#include "engine/geometry.hpp"

namespace brinco::engine {

/// Where and how something stands: it is scaled first, then turned, then moved.
struct Transform {
  Vec2 position;
  Vec2 scale{1, 1};
  double angle = 0;

  Vec2 apply(Vec2 point) const;
  /// The upright box around a transformed box.
  Box apply(const Box& box) const;
};

/// A convex collision shape about an origin.
class Shape {
 public:
  /// The most corners a polygon may have; an ellipse is tested as a polygon of this many.
  static constexpr int kMostCorners = 32;

  /// The empty shape, which overlaps nothing.
  Shape() = default;
  static Shape box(const Box& box);
  static Shape ellipse(const Box& box);
  /// Throws std::invalid_argument unless the corners make a convex polygon.
  static Shape polygon(std::vector<Vec2> corners);

  bool empty() const { return corners_.empty(); }
  bool is_box() const { return is_box_; }
  const std::vector<Vec2>& corners() const { return corners_; }
  const Box& bounds() const { return bounds_; }
  /// How far it reaches from its origin.
  double radius() const { return radius_; }
  Box bounds(const Transform& transform) const;
  Shape upside_down() const;

 private:
  Shape(std::vector<Vec2> corners, bool is_box);

  double radius_ = 0;
  Box bounds_;
  bool is_box_ = false;
  std::vector<Vec2> corners_;
};

/// Shapes that only touch do not overlap.
bool overlap(const Shape& a, const Transform& at_a, const Shape& b, const Transform& at_b);

bool contains(const Shape& shape, const Transform& at, Vec2 point);

}  // namespace brinco::engine
