#pragma once

#include <vector>

#include "engine/texture_layout.hpp"
#include "platform/sdl.hpp"

namespace brinco::platform {

/// Boxes that together hold all that can be seen of a picture, in shares of its width and height.
using Parts = std::vector<engine::Box>;

/// Much of a skyline or of the screen glow is clear, and without a graphics card a clear pixel
/// costs as much to draw as any other.
Parts visible_parts(const SDL_Surface& texture, const engine::TexelRect& picture, double density);

}  // namespace brinco::platform
