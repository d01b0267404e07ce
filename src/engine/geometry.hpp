#pragma once

#include <algorithm>

// Positions are pixels, x to the right and y downward. Angles are degrees, counter-clockwise.
namespace brinco::engine {

inline constexpr double kRight = 0;
inline constexpr double kUp = 90;
inline constexpr double kLeft = 180;
inline constexpr double kDown = 270;

/// Overlaps thinner than this are rounding error: such shapes only touch.
inline constexpr double kTouchTolerance = 1e-6;

struct Vec2 {
  double x = 0;
  double y = 0;

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  friend constexpr bool operator==(Vec2, Vec2) = default;
};

/// An upright rectangle.
struct Box {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  constexpr Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
  constexpr Vec2 size() const { return {right - left, bottom - top}; }

  constexpr bool overlaps(const Box& other) const {
    return left < other.right - kTouchTolerance && other.left < right - kTouchTolerance &&
           top < other.bottom - kTouchTolerance && other.top < bottom - kTouchTolerance;
  }

  constexpr bool contains(const Box& other) const {
    return left <= other.left && other.right <= right && top <= other.top && other.bottom <= bottom;
  }

  constexpr Box joined(const Box& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }

  friend constexpr bool operator==(const Box&, const Box&) = default;
};

double length(Vec2 vector);

/// The direction in which a vector points; 0 for no vector at all.
double direction_of(Vec2 vector);

Vec2 slanted_heading(double direction);

/// The unit vector of a direction. Exact along the axes, because landing tests the sign of a speed.
inline Vec2 heading(double direction) {
  if (direction == kLeft) return {-1, 0};
  if (direction == kDown) return {0, 1};
  if (direction == kUp) return {0, -1};
  if (direction == kRight) return {1, 0};
  return slanted_heading(direction);
}

/// Turns a vector about the origin, counter-clockwise as seen on the screen.
Vec2 rotated(Vec2 vector, double angle);

}  // namespace brinco::engine
