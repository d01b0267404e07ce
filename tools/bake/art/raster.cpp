/*
 * Renders a sprite's pictures from its SVG sheet into Cairo surfaces. render hands the work to
 * render_pictures, which takes the sizes from the texture layout, asks the sheet for one SVG
 * document per picture and has librsvg draw it. Faults are thrown as std::runtime_error, and
 * render puts the sprite's name in front.
 */
#include "bake/art/raster.hpp"

#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <span>

#include "engine/texture_layout.hpp"

namespace brinco::bake {
namespace {

/// The largest texture that every graphics card of the last fifteen years takes.
constexpr int kLongestSide = 8192;

Surface render_svg(const std::string& svg, int width, int height) {
  Surface surface = make_surface(width, height);
  const Canvas canvas(cairo_create(surface.get()));
  // The document is fitted to the whole surface, whatever size it states for itself.
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  g_autoptr(GError) error = nullptr;
  const std::unique_ptr<RsvgHandle, Destroyer<g_object_unref>> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
  // The second call is made only if the first succeeded, so the error is set at most once, and in
  // either case before its message is read.
  if (!handle || !rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, &error)) {
    throw std::runtime_error(error->message);
  }
  // Cairo may hold back drawing; is_empty reads the bytes directly and needs it finished.
  cairo_surface_flush(surface.get());
  return surface;
}

// Colours are stored multiplied by their opacity, so a fully transparent pixel is four zero bytes.
// The padding at the end of rows is counted too and is zero from the start.
bool is_empty(const Surface& surface) {
  const std::size_t size =
      cairo_image_surface_get_stride(surface.get()) * cairo_image_surface_get_height(surface.get());
  return std::ranges::all_of(std::span(cairo_image_surface_get_data(surface.get()), size),
                             [](unsigned char byte) { return byte == 0; });
}

std::vector<Surface> render_pictures(const Sheet& sheet, const engine::Sprite& sprite) {
  const engine::TextureLayout layout(sprite);
  if (std::max(layout.width(), layout.height()) > kLongestSide) {
    throw std::runtime_error(fmt::format("its texture would be {} by {}; the limit is {}",
                                         layout.width(), layout.height(), kLongestSide));
  }
  const engine::Artwork& artwork = sprite.artwork;
  // A single element is an animation sampled at several times; otherwise each picture has its own
  // element, taken at time 0.
  const bool animated = artwork.elements.size() == 1;
  std::vector<Surface> pictures;
  for (int i = 0; i < sprite.pictures; ++i) {
    // Four pictures fall at 0, 0.25, 0.5 and 0.75. Time 1 is left out, since in a loop it would
    // repeat the first picture.
    const double time = animated ? static_cast<double>(i) / sprite.pictures : 0;
    const std::string svg =
        sheet.picture(artwork.elements[animated ? 0 : i], artwork.window, time, artwork.faded);
    pictures.push_back(render_svg(svg, layout.picture(i).width, layout.picture(i).height));
  }
  // Single blank pictures are allowed, as in a blinking sprite; only a sprite with nothing in any
  // of them is refused.
  if (std::ranges::all_of(pictures, is_empty)) throw std::runtime_error("it comes out empty");
  return pictures;
}

}  // namespace

Surface make_surface(int width, int height) {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  // Cairo reports failure through the status of the surface and does not return null, so a test of
  // the pointer would miss it.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(fmt::format("cannot make a picture of {} by {}", width, height));
  }
  return surface;
}

void write_png(const Surface& surface, const std::filesystem::path& path) {
  if (cairo_surface_write_to_png(surface.get(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

RenderedSprite render(const Sheet& sheet, const engine::Sprite& sprite) {
  try {
    return {sprite, render_pictures(sheet, sprite)};
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("sprite {}: {}", sprite.name, error.what()));
  }
}

}  // namespace brinco::bake
