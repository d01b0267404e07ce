#pragma once

#include <ostream>

#include "engine/geometry.hpp"

// For the messages of failed expectations.
namespace brinco::engine {

inline void PrintTo(Vec2 v, std::ostream* out) {
  *out << '(' << v.x << ", " << v.y << ')';
}

inline void PrintTo(const Box& box, std::ostream* out) {
  *out << '[' << box.left << ", " << box.top << ", " << box.right << ", " << box.bottom << ']';
}

}  // namespace brinco::engine
