#pragma once

#include <filesystem>

#include "bake/art/raster.hpp"

namespace brinco::bake {

/// Writes all the pictures of a sprite into one WebP file, as engine::TextureLayout places them.
void write_texture(const RenderedSprite& rendered, const std::filesystem::path& path);

}  // namespace brinco::bake
