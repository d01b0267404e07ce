#pragma once

#include <filesystem>
#include <vector>

#include "engine/sprite.hpp"

namespace brinco::engine {

/// Appends the names that `A_{1..3}`, `A_{01..03}` or a plain name stands for. False for a pattern
/// that is none of these.
bool spell_out(const std::string& pattern, std::vector<std::string>& names);

/// Reads the sprites that one sheet's manifest lists (see docs/art.md). Throws DataError.
std::vector<Sprite> read_sprite_manifest(const std::filesystem::path& path);

}  // namespace brinco::engine
