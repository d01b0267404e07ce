#pragma once

#include <filesystem>

#include "platform/renderer.hpp"

namespace brinco::platform {

/// Photographs pictures with the game's own drawing code. It needs no display.
class Camera {
 public:
  /// `assets` is the folder of all baked assets; the size is that of the photographs, in pixels.
  Camera(const Sprites& sprites, const std::filesystem::path& assets, int width, int height);

  /// The picture as it stands at the end of its frame, in SDL_PIXELFORMAT_RGB888.
  OwnedSurface take(const engine::Picture& picture);
  /// The same as a PNG file. Throws std::runtime_error if it cannot be written.
  void save(const engine::Picture& picture, const std::filesystem::path& file);

 private:
  OwnedSurface film_;
  OwnedRenderer target_;
  Renderer renderer_;
};

}  // namespace brinco::platform
