/*
 * Draws a picture with a software renderer into an off-screen surface, then shrinks that into the
 * photograph, which take returns and save writes as a PNG.
 */
#include "platform/camera.hpp"

#include <SDL_image.h>

namespace brinco::platform {
namespace {

/// Drawing in software knows only whole pixels. Drawn larger and reduced, it looks as in a window.
constexpr int kOversampling = 2;

}  // namespace

// Each member is built on the one before, so their declaration order matters. A 640 by 360
// photograph gets a film of 1280 by 720.
Camera::Camera(const Sprites& sprites, const std::filesystem::path& assets, int width, int height)
    : film_(make_surface(width * kOversampling, height * kOversampling, SDL_PIXELFORMAT_RGB888)),
      target_(or_throw(SDL_CreateSoftwareRenderer(film_.get()), "cannot draw off screen")),
      renderer_(target_.get(), sprites, assets) {}

OwnedSurface Camera::take(const engine::Picture& picture) {
  renderer_.draw(picture, 1);
  // SDL may queue drawing commands, and unflushed ones would be missing from the film when it is
  // reduced.
  SDL_RenderFlush(target_.get());
  OwnedSurface photograph =
      make_surface(film_->w / kOversampling, film_->h / kOversampling, SDL_PIXELFORMAT_RGB888);
  SDL_SoftStretchLinear(film_.get(), nullptr, photograph.get(), nullptr);
  return photograph;
}

void Camera::save(const engine::Picture& picture, const std::filesystem::path& file) {
  if (IMG_SavePNG(take(picture).get(), file.c_str()) != 0) {
    throw SdlError("cannot write " + file.string());
  }
}

}  // namespace brinco::platform
