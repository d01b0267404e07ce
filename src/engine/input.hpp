#pragma once

#include <array>
#include <cstdint>

#include "engine/geometry.hpp"
#include "engine/ids.hpp"

namespace brinco::engine {

enum class Key : std::uint8_t { kEscape, kBackspace, kDelete, kZ };
inline constexpr std::array kKeys{Key::kEscape, Key::kBackspace, Key::kDelete, Key::kZ};

/// What is down during one frame: the only way into the game. Presses and releases are the
/// differences between one frame's record and the next.
struct Input {
  /// In the view's own unrotated coordinates: (0, 0) is the top left corner of the picture.
  Vec2 pointer;
  bool button = false;
  std::array<bool, kKeys.size()> keys{};

  bool& key(Key which) { return keys[index_of(which)]; }
  bool key(Key which) const { return keys[index_of(which)]; }
};

}  // namespace brinco::engine
