#pragma once

#include "engine/picture.hpp"
#include "engine/world.hpp"

namespace brinco::engine {

/// What draw handlers draw on.
class Canvas {
 public:
  Canvas(const World& world, Picture& picture);

  /// The stamp that shows an instance as it is, for a handler to alter and add.
  Stamp stamp_of(const Instance& instance) const;
  void add(Stamp stamp);

  /// Repeats a stamp sideways, edge to edge, wherever it is in sight between `left` and `right`.
  void add_repeated(const Stamp& stamp, double left, double right);

  /// Writes a whole number in the stamp's sprite, whose pictures are the digits. The text is
  /// centred on the stamp, with its top at the stamp's height.
  void add_number(const Stamp& stamp, int number);

  /// The part of the room that the view may show during this frame, turned as it is.
  const Box& in_sight() const { return in_sight_; }

 private:
  const World& world_;
  Picture& picture_;
  Box in_sight_;
};

/// Draws the world as it stands. The picture's storage is used again.
void draw(const World& world, Picture& picture);

}  // namespace brinco::engine
