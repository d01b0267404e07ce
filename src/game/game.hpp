#pragma once

#include <filesystem>
#include <vector>

#include "engine/picture.hpp"
#include "engine/world.hpp"

namespace brinco::game {

/// Puts the whole game together from its rules and the baked assets. Throws engine::DataError.
engine::Content load_content(const std::filesystem::path& assets);

/// Every sprite that the room may come to show, so that none has to be loaded in mid-run.
std::vector<engine::SpriteUse> sprites_needed(const engine::World& world);

}  // namespace brinco::game
