#pragma once

#include <string>

#include "bake/sound/score.hpp"

namespace brinco::bake {

/// The score as Csound events, with the fields that assets/music/orchestra/channel.orc describes.
std::string csound_events(const Score& score);

}  // namespace brinco::bake
