#pragma once

#include <optional>
#include <vector>

#include "engine/state.hpp"

namespace brinco::engine {

/// One picture of a sprite, laid in the room.
struct Stamp {
  SpriteId sprite{};
  /// Which of the sprite's pictures, with its hold already counted.
  int picture = 0;
  /// Where it stood in the last frame and stands in this one; the display slides between them.
  Pose from;
  Pose to;
  Vec2 scale{1, 1};
  Colour blend = kWhite;
  double opacity = 1;
  /// Follows the view's position but not its angle.
  bool upright = false;
  int depth = 0;
  /// Settles the order of equal depths.
  int order = 0;
};

/// A sprite that a room may come to show.
struct SpriteUse {
  SpriteId sprite{};
  /// Set where no other picture of it can be shown, as with a text in one language.
  std::optional<int> only_picture;
};

/// All that one frame shows.
struct Picture {
  View from;
  View to;
  /// Back to front.
  std::vector<Stamp> stamps;
  /// Takes the place of the system's pointer.
  std::optional<SpriteId> cursor;
};

}  // namespace brinco::engine
