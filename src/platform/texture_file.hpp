#pragma once

#include <filesystem>

#include "engine/sprite.hpp"
#include "platform/sdl.hpp"

namespace brinco::platform {

/// Where the texture of a sprite that is not blank lies among the assets.
std::filesystem::path texture_file(const std::filesystem::path& assets,
                                   const engine::Sprite& sprite);

/// Gives 32-bit pixels, with an alpha channel only where the picture has one. Throws
/// std::runtime_error, naming the file, if it is missing or broken.
OwnedSurface read_texture(const std::filesystem::path& assets, const engine::Sprite& sprite);

}  // namespace brinco::platform
