#pragma once

#include <filesystem>
#include <vector>

#include "engine/sprite.hpp"

namespace brinco::engine {

/// Reads the sprites that one sheet's manifest lists (see docs/art.md). Throws DataError.
std::vector<Sprite> read_sprite_manifest(const std::filesystem::path& path);

}  // namespace brinco::engine
