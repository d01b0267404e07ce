#pragma once

#include <filesystem>
#include <vector>

#include "bake/art/raster.hpp"

namespace brinco::bake {

struct ContactOptions {
  /// Draw each collision shape over its picture.
  bool shapes = false;
  /// Show no more than this many pictures of a sprite, evenly spread.
  int most_pictures = 20;
};

/// Writes a PNG that shows each sprite under its name: every picture enlarged, then the first one
/// at the size that it has in a level.
void write_contact_sheet(const std::vector<RenderedSprite>& sprites, const ContactOptions& options,
                         const std::filesystem::path& path);

}  // namespace brinco::bake
