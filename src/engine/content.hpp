#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/catalog.hpp"
#include "engine/kind.hpp"
#include "engine/room.hpp"
#include "engine/sprite.hpp"

namespace brinco::engine {

struct Sound {
  std::string name;
  /// Its length in frames.
  int frames = 0;
};

struct Global {
  std::string name;
  int initial = 0;
};

struct TextGlobal {
  std::string name;
};

/// A kind that answers touches, with its responses in the order in which they are tried.
struct Collider {
  struct Response {
    KindId other{};
    bool solid = false;
    PairHandler handler;
  };

  KindId kind{};
  std::vector<Response> responses;
};

/// Everything about a game that play never changes. Worlds point to it, so it must outlive them.
struct Content {
  Catalog<KindId, Kind> kinds;
  Catalog<SpriteId, Sprite> sprites;
  Catalog<SoundId, Sound> sounds;
  /// In room order; the system starts in the first.
  Catalog<RoomId, Room> rooms;
  Catalog<BackgroundId, Background> backgrounds;
  Catalog<GlobalId, Global> globals;
  Catalog<TextId, TextGlobal> texts;

  /// The white picture that the ellipse effect tints and grows.
  std::optional<SpriteId> ellipse_sprite;
  /// Runs when the system ends in order; the saves that it asks for are still made.
  std::function<void(World&)> on_end;

  /// Derived from `kinds` by `order_collisions`.
  std::vector<Collider> colliders;
};

/// Fixes the order of the collision phase. Call it once every kind is defined.
void order_collisions(Content& content);

}  // namespace brinco::engine
