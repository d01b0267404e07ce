#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ids.hpp"
#include "engine/shape.hpp"

namespace brinco::engine {

/// An instance as a room's layout places it.
struct Placement {
  KindId kind{};
  Transform at;
  /// Shown in place of the kind's own sprite.
  std::optional<SpriteId> picture;
};

struct Room {
  std::string name;
  Vec2 size;
  Vec2 view_size;
  std::optional<BackgroundId> background;
  std::vector<Placement> placements;
};

/// A picture that repeats sideways behind the instances.
struct BackgroundLayer {
  SpriteId sprite{};
  /// The share of the ground's travel by which it moves.
  double parallax = 0;
  double y = 0;
};

struct Background {
  std::string name;
  /// Stretched over the view, and not turned with it.
  SpriteId image{};
  /// Far to near.
  std::vector<BackgroundLayer> layers;
};

}  // namespace brinco::engine
