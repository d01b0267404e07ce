#pragma once

#include "game/common/globals.hpp"

namespace brinco::game {

inline void load_interstitial(World& world) {
  world.request(Request::Type::kAdLoad);
  world[global::interLoading] = 1;
}

/// Does nothing while none is ready.
inline void show_interstitial(World& world) {
  world.request(Request::Type::kAdShow);
}

}  // namespace brinco::game
