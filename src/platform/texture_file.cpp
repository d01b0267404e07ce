/*
 * Finds a sprite's WebP file, reads it whole, checks its size against the sprite's layout and
 * decodes it straight into the pixels of a new SDL surface.
 */
#include "platform/texture_file.hpp"

#include <webp/decode.h>

#include "engine/texture_layout.hpp"

namespace brinco::platform {

std::filesystem::path texture_file(const std::filesystem::path& assets,
                                   const engine::Sprite& sprite) {
  return assets / "textures" / (sprite.artwork.texture + ".webp");
}

// SDL_image would give a format that renderers have to convert, at the cost of a second copy.
OwnedSurface read_texture(const std::filesystem::path& assets, const engine::Sprite& sprite) {
  static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN, "the bytes B, G, R, A must make an ARGB pixel");
  const std::string file = texture_file(assets, sprite);
  std::size_t size = 0;
  const Owned<std::uint8_t, SDL_free> bytes(or_throw(
      static_cast<std::uint8_t*>(SDL_LoadFile(file.c_str(), &size)), "cannot read " + file));

  const engine::TextureLayout layout(sprite);
  WebPBitstreamFeatures found{};
  // Callers cut pictures out by the layout's coordinates, so a file of another size would have
  // them read the wrong pixels, or beyond the last.
  if (WebPGetFeatures(bytes.get(), size, &found) != VP8_STATUS_OK ||
      found.width != layout.width() || found.height != layout.height()) {
    throw std::runtime_error(file + " is not the picture that its manifest describes");
  }
  // Both formats take four bytes a pixel, so one decoder fills either. Without alpha the mask is
  // 0, and `visible_parts` then takes the picture whole.
  OwnedSurface image =
      make_surface(found.width, found.height,
                   found.has_alpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888);
  if (!WebPDecodeBGRAInto(bytes.get(), size, static_cast<std::uint8_t*>(image->pixels),
                          image->pitch * image->h, image->pitch)) {
    throw std::runtime_error(file + " is damaged");
  }
  return image;
}

}  // namespace brinco::platform
