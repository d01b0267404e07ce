#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/input.hpp"
#include "engine/instance.hpp"

namespace brinco::engine {

class Canvas;
class World;

using Handler = std::function<void(World& world, Instance& self)>;
using PairHandler = std::function<void(World& world, Instance& self, Instance& other)>;
using DrawHandler = std::function<void(Canvas& canvas, const World& world, const Instance& self)>;

/// One handler that runs several, one after the other.
template <typename... Steps>
Handler in_order(Steps... steps) {
  return [=](World& world, Instance& self) { (steps(world, self), ...); };
}

/// A kind of object: a row of data and the handlers that are its own, here in the order of a frame.
struct Kind {
  std::string name;
  /// What a new instance shows.
  std::optional<SpriteId> sprite;
  /// Takes the place of the sprite's collision shape.
  std::optional<Shape> shape;
  /// Deeper kinds are drawn first; equal depths in the order of creation.
  int depth = 0;
  bool solid = false;
  /// Drawn as if the view were not turned.
  bool upright = false;

  Handler create;
  /// Runs once every instance that the room places has been created.
  Handler room_start;
  /// Runs between two frames, when the sprite's last frame has been shown.
  Handler animation_end;
  Handler begin_step;
  Handler alarm;
  std::map<Key, Handler> key_pressed;
  std::map<Key, Handler> key_released;
  /// The button, with the pointer over the instance.
  Handler pressed_over;
  Handler held_over;
  Handler released_over;
  /// The button, anywhere. It counts as held in the frame of the press too.
  Handler pressed;
  Handler held;
  Handler released;
  Handler step;
  /// Runs once, when the instance comes to lie wholly outside the room.
  Handler outside_room;
  /// Runs in every frame in which the instance lies across the edge of the view.
  Handler view_boundary;
  /// Each runs in every frame in which the instance overlaps one of that kind.
  std::map<KindId, PairHandler> touch;
  Handler end_step;
  /// Takes the place of drawing the sprite.
  DrawHandler draw;
  /// Runs at once, inside the handler that destroys the instance; `other` is its partner.
  PairHandler destroy;
};

}  // namespace brinco::engine
