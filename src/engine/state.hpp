#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/instance_list.hpp"
#include "engine/random.hpp"

namespace brinco::engine {

struct View {
  /// Its top left corner in the room.
  Vec2 position;
  Vec2 size;
  /// How far the room appears turned about the view's centre.
  double angle = 0;

  /// What it would show if it were not turned.
  Box box() const { return {position.x, position.y, position.x + size.x, position.y + size.y}; }

  /// From the view's own unrotated coordinates to the room's.
  Vec2 to_room(Vec2 point) const { return box().centre() + rotated(point - size * 0.5, -angle); }
  Vec2 from_room(Vec2 point) const { return size * 0.5 + rotated(point - box().centre(), angle); }
};

struct Backdrop {
  std::optional<BackgroundId> background;
  /// How far the ground has moved to the left, and how far it moves in a frame.
  double travelled = 0;
  double speed = 0;
};

enum class EllipseSize : std::uint8_t { kSmall, kMedium, kLarge };

/// A coloured ring that grows and fades below the instances.
struct Ellipse {
  static constexpr int kLifetime = 14;

  Vec2 position;
  EllipseSize size{};
  Colour colour = kWhite;
  int age = 0;
};

/// What a snapshot holds.
struct State {
  /// None before the first room starts, and in a snapshot of which only the globals could be read.
  std::optional<RoomId> room;
  View view;
  Backdrop backdrop;
  std::optional<SpriteId> cursor;
  InstanceList instances;
  std::vector<Ellipse> ellipses;
  std::vector<int> globals;
  std::vector<std::string> texts;
  Random random;
};

}  // namespace brinco::engine
