#include "bake/art/texture.hpp"

#include <webp/encode.h>
#include <cstdint>
#include <fstream>

#include "engine/texture_layout.hpp"

namespace brinco::bake {
namespace {

using engine::TextureLayout;

/// How many texels beyond the visible ones get a colour.
constexpr int kBleed = 2;

/// A few large paintings would be a third of the installed game, so those are compressed like
/// photographs. Everything else keeps its flat colours exactly.
constexpr std::size_t kMostLosslessTexels = 400'000;
constexpr float kLossyQuality = 88;
/// Opaque paintings have skies, whose slow gradients show blocks sooner.
constexpr float kOpaqueQuality = 97;
/// From 0 to 9. More effort doubles the time of the bake and saves next to nothing.
constexpr int kLosslessEffort = 2;
/// Lets a texel on an edge be off by 4 of 255.
constexpr int kNearLossless = 40;

struct Texel {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 0;
};

/// Sums premultiplied pixels, which weighs each colour by its alpha.
struct ColourSum {
  unsigned red = 0;
  unsigned green = 0;
  unsigned blue = 0;
  unsigned alpha = 0;

  void add(std::uint32_t pixel) {
    alpha += pixel >> 24;
    red += pixel >> 16 & 0xff;
    green += pixel >> 8 & 0xff;
    blue += pixel & 0xff;
  }

  Texel straight(std::uint8_t opacity) const {
    if (alpha == 0) return {};
    const auto share = [&](unsigned sum) { return std::uint8_t((sum * 255 + alpha / 2) / alpha); };
    return {share(red), share(green), share(blue), opacity};
  }
};

/// A picture that goes on for ever by repeating its edges.
class Pixels {
 public:
  explicit Pixels(const Surface& surface)
      : data_(reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get()))),
        width_(cairo_image_surface_get_width(surface.get())),
        height_(cairo_image_surface_get_height(surface.get())) {}

  /// An invisible texel takes the colour of its neighbours: filtering mixes it into them, and black
  /// would leave a dark fringe.
  Texel texel(int x, int y) const {
    const std::uint8_t opacity = at(x, y) >> 24;
    const int reach = opacity == 0 ? kBleed : 0;
    ColourSum sum;
    for (int dy = -reach; dy <= reach; ++dy) {
      for (int dx = -reach; dx <= reach; ++dx) sum.add(at(x + dx, y + dy));
    }
    return sum.straight(opacity);
  }

 private:
  std::uint32_t at(int x, int y) const {
    return data_[std::clamp(y, 0, height_ - 1) * width_ + std::clamp(x, 0, width_ - 1)];
  }

  const std::uint32_t* data_;
  int width_;
  int height_;
};

WebPConfig compression_for(const std::vector<Texel>& texels) {
  const bool opaque = std::ranges::all_of(texels, [](Texel texel) { return texel.alpha == 255; });
  WebPConfig config;
  if (!WebPConfigPreset(&config, WEBP_PRESET_DRAWING, opaque ? kOpaqueQuality : kLossyQuality)) {
    throw std::runtime_error("the WebP library does not match its header");
  }
  if (texels.size() <= kMostLosslessTexels) WebPConfigLosslessPreset(&config, kLosslessEffort);
  config.near_lossless = kNearLossless;
  config.use_sharp_yuv = true;
  // Keeps the colour of invisible texels.
  config.exact = true;
  return config;
}

int write_to_stream(const std::uint8_t* bytes, std::size_t size, const WebPPicture* picture) {
  auto& stream = *static_cast<std::ostream*>(picture->custom_ptr);
  return stream.write(reinterpret_cast<const char*>(bytes), size).good();
}

void save(const std::vector<Texel>& texels, const TextureLayout& layout,
          const std::filesystem::path& path) {
  const WebPConfig config = compression_for(texels);
  std::ofstream file(path, std::ios::binary);
  WebPPicture picture{.use_argb = true,
                      .width = layout.width(),
                      .height = layout.height(),
                      .writer = write_to_stream,
                      .custom_ptr = static_cast<std::ostream*>(&file)};
  const bool written =
      WebPPictureImportRGBA(&picture, &texels.front().red, layout.width() * sizeof(Texel)) &&
      WebPEncode(&config, &picture) && file.flush();
  WebPPictureFree(&picture);
  if (!written) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

void write_texture(const RenderedSprite& rendered, const std::filesystem::path& path) {
  constexpr int kPadding = TextureLayout::kPadding;
  const TextureLayout layout(rendered.sprite);
  std::vector<Texel> texels(layout.width() * layout.height());
  for (int i = 0; i < rendered.sprite.pictures; ++i) {
    const Pixels pixels(rendered.pictures[i]);
    const engine::TexelRect cell = layout.picture(i);
    for (int y = -kPadding; y < cell.height + kPadding; ++y) {
      for (int x = -kPadding; x < cell.width + kPadding; ++x) {
        texels[(cell.y + y) * layout.width() + cell.x + x] = pixels.texel(x, y);
      }
    }
  }
  save(texels, layout, path);
}

}  // namespace brinco::bake
