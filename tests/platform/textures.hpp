/*
 * Helpers that make a texture in memory, paint areas of it, store it as WebP where the platform
 * code looks for it, and read single pixels back.
 */
#pragma once

#include <webp/encode.h>

#include "engine/texture_layout.hpp"
#include "platform/texture_file.hpp"
#include "support/temporary_folder.hpp"

// Made-up textures.
namespace brinco::platform {

inline constexpr Uint32 kBlack = 0x000000;
inline constexpr Uint32 kRed = 0xff0000;
inline constexpr Uint32 kWhite = 0xffffff;
inline constexpr Uint32 kOpaque = 0xff000000;

/// Wholly clear.
inline OwnedSurface blank_texture(const engine::TextureLayout& layout) {
  return make_surface(layout.width(), layout.height(), SDL_PIXELFORMAT_ARGB8888);
}

inline void paint(const OwnedSurface& image, const engine::TexelRect& area, Uint32 colour) {
  const SDL_Rect rect{area.x, area.y, area.width, area.height};
  // Colours are given without alpha, so it is added here; otherwise the area would stay
  // transparent.
  SDL_FillRect(image.get(), &rect, kOpaque | colour);
}

inline void write_texture(const test::TemporaryFolder& assets, const engine::Sprite& sprite,
                          const OwnedSurface& image) {
  std::uint8_t* bytes = nullptr;
  // On a little-endian machine ARGB8888 lies in memory as B, G, R, A, the order this encoder
  // takes. Lossless, so colours can be compared exactly.
  const std::size_t size = WebPEncodeLosslessBGRA(static_cast<std::uint8_t*>(image->pixels),
                                                  image->w, image->h, image->pitch, &bytes);
  assets.write(texture_file({}, sprite), {reinterpret_cast<char*>(bytes), size});
  // The encoder allocated the bytes, so WebPFree must release them, after they are written.
  WebPFree(bytes);
}

inline Uint32 pixel(const OwnedSurface& image, int x, int y) {
  // Counts in whole pixels, so it holds only for surfaces of 32 bits whose rows have no gap. The
  // mask drops the alpha or unused byte.
  return static_cast<const Uint32*>(image->pixels)[y * image->w + x] & kWhite;
}

}  // namespace brinco::platform
