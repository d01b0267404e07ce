#pragma once

#include "engine/ids.hpp"
#include "engine/sprite.hpp"
#include "platform/sdl.hpp"

namespace brinco::platform {

/// A copy of a picture of 32-bit pixels (ARGB or XRGB) with the blend colour laid on as the glaze
/// says, ready to be drawn untinted.
OwnedSurface glazed(const SDL_Surface& picture, engine::Colour blend, engine::Glaze glaze);

}  // namespace brinco::platform
