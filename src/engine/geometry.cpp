/*
 * Works out directions in degrees on a screen whose y axis points down, which is why the sine and
 * y are negated here. Multiples of 90 degrees are kept exact; other angles go through the
 * trigonometric functions.
 */
#include "engine/geometry.hpp"

#include <cmath>
#include <numbers>

namespace brinco::engine {
namespace {

constexpr double kFullTurn = 360;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

double within_one_turn(double angle) {
  // fmod keeps the sign: -90 stays -90 and then becomes 270.
  const double rest = std::fmod(angle, kFullTurn);
  return rest < 0 ? rest + kFullTurn : rest;
}

}  // namespace

double length(Vec2 vector) {
  return std::sqrt(vector.x * vector.x + vector.y * vector.y);
}

double direction_of(Vec2 vector) {
  if (vector.y == 0) return vector.x < 0 ? kLeft : kRight;
  if (vector.x == 0) return vector.y < 0 ? kUp : kDown;
  return within_one_turn(std::atan2(-vector.y, vector.x) / kRadiansPerDegree);
}

Vec2 slanted_heading(double direction) {
  const double angle = within_one_turn(direction);
  // Catches angles such as -90 or 450, which `heading` does not match itself; brought within one
  // turn they give an exact axis.
  for (const double axis : {kRight, kUp, kLeft, kDown}) {
    if (angle == axis) return heading(axis);
  }
  return {std::cos(angle * kRadiansPerDegree), -std::sin(angle * kRadiansPerDegree)};
}

Vec2 rotated(Vec2 vector, double angle) {
  // This holds the cosine and the negated sine, so (1, 0) turned by 90 becomes (0, -1), which is
  // up.
  const Vec2 axis = heading(angle);
  return {vector.x * axis.x - vector.y * axis.y, vector.x * axis.y + vector.y * axis.x};
}

}  // namespace brinco::engine
