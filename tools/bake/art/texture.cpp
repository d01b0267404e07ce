#include "texture.hpp"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <cstdint>

#include "engine/texture_layout.hpp"

namespace brinco::bake {
namespace {

using engine::TextureLayout;

/// How many texels beyond the visible ones get a colour.
constexpr int kBleed = 2;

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

void save(const std::vector<Texel>& texels, const TextureLayout& layout,
          const std::filesystem::path& path) {
  constexpr int kBitsPerChannel = 8;
  g_autoptr(GdkPixbuf) image = gdk_pixbuf_new_from_data(
      reinterpret_cast<const guchar*>(texels.data()), GDK_COLORSPACE_RGB, true, kBitsPerChannel,
      layout.width(), layout.height(), layout.width() * sizeof(Texel), nullptr, nullptr);
  g_autoptr(GError) error = nullptr;
  if (!gdk_pixbuf_save(image, path.c_str(), "png", &error, nullptr)) {
    throw std::runtime_error(error->message);
  }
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
