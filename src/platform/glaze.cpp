#include "platform/glaze.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace brinco::platform {
namespace {

using Rgb = std::array<double, 3>;

constexpr double kChannel = 255;
/// Below this, a colour has too little light to be scaled to the one that it should have.
constexpr double kDarkest = 1e-4;
/// Where white begins to take the colour, as the share of light in its weakest channel.
constexpr double kWhiteFrom = 0.9;

double lightness(const Rgb& colour) {
  return 0.2126 * colour[0] + 0.7152 * colour[1] + 0.0722 * colour[2];
}

/// The blend colour has its red in the low byte, a pixel its blue.
Rgb blend_rgb(engine::Colour colour) {
  return {(colour & 0xFF) / kChannel, (colour >> 8 & 0xFF) / kChannel,
          (colour >> 16 & 0xFF) / kChannel};
}

Rgb pixel_rgb(Uint32 pixel) {
  return {(pixel >> 16 & 0xFF) / kChannel, (pixel >> 8 & 0xFF) / kChannel,
          (pixel & 0xFF) / kChannel};
}

Uint32 with_rgb(Uint32 pixel, const Rgb& colour) {
  const auto byte = [](double share) {
    return static_cast<Uint32>(std::lround(std::clamp(share, 0.0, 1.0) * kChannel));
  };
  return (pixel & 0xFF000000) | byte(colour[0]) << 16 | byte(colour[1]) << 8 | byte(colour[2]);
}

Rgb times(const Rgb& art, const Rgb& blend) {
  return {art[0] * blend[0], art[1] * blend[1], art[2] * blend[2]};
}

Rgb scaled(const Rgb& colour, double factor) {
  return {colour[0] * factor, colour[1] * factor, colour[2] * factor};
}

/// The multiply, brought to the lightness of the art times that of the blend colour. Under pure
/// red, a peach shade and a cream ground multiply to the same red; here the shade stays darker.
Rgb keeping_shading(const Rgb& art, const Rgb& blend) {
  const Rgb multiplied = times(art, blend);
  const double got = lightness(multiplied);
  // Art of a hue that the colour lacks takes the colour's own, at its lightness.
  if (got < kDarkest) return scaled(blend, lightness(art));
  return scaled(multiplied, lightness(art) * lightness(blend) / got);
}

/// White takes the blend colour in full, tints a little less pale in part, and others not at all.
Rgb on_white_only(const Rgb& art, const Rgb& blend) {
  const double weakest = std::min({art[0], art[1], art[2]});
  const double share = std::clamp((weakest - kWhiteFrom) / (1 - kWhiteFrom), 0.0, 1.0);
  Rgb glazed;
  for (std::size_t i = 0; i < glazed.size(); ++i) {
    glazed[i] = art[i] * (1 + (blend[i] - 1) * share);
  }
  return glazed;
}

}  // namespace

OwnedSurface glazed(const SDL_Surface& picture, engine::Colour blend, engine::Glaze glaze) {
  OwnedSurface copy(
      or_throw(SDL_DuplicateSurface(const_cast<SDL_Surface*>(&picture)), "cannot copy a picture"));
  const Rgb colour = blend_rgb(blend);
  const auto glaze_of = [&](const Rgb& art) {
    switch (glaze) {
      case engine::Glaze::kKeepShading: return keeping_shading(art, colour);
      case engine::Glaze::kWhiteOnly: return on_white_only(art, colour);
      case engine::Glaze::kMultiply: break;
    }
    return times(art, colour);
  };
  for (int y = 0; y < copy->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(copy->pixels) + y * copy->pitch);
    for (int x = 0; x < copy->w; ++x) row[x] = with_rgb(row[x], glaze_of(pixel_rgb(row[x])));
  }
  return copy;
}

}  // namespace brinco::platform
