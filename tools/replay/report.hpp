#pragma once

#include <string>
#include <vector>

#include "replay/player.hpp"

namespace brinco::replay {

/// The game's state as one line of JSON, with the instances of the given kinds, or with all.
std::string report(Player& player, const std::vector<engine::KindId>& kinds);

}  // namespace brinco::replay
