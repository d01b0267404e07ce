#pragma once

#include <array>

#include "engine/picture.hpp"
#include "platform/texture_cache.hpp"

namespace brinco::platform {

/// Draws pictures, letterboxed, on whatever an SDL renderer draws on.
class Renderer {
 public:
  Renderer(SDL_Renderer* target, const Sprites& sprites, const std::filesystem::path& assets);

  TextureCache& textures() { return textures_; }

  /// `progress` runs from 0, where things stood in the last frame, to 1, where they stand now.
  void draw(const engine::Picture& picture, double progress);

 private:
  /// Screen positions of a picture's corners, clockwise from its top left one.
  using Quad = std::array<engine::Vec2, 4>;

  void draw_stamp(const engine::Stamp& stamp, const Quad& quad);
  static Parts software_pieces(const Quad& quad);

  SDL_Renderer* target_;
  const Sprites& sprites_;
  TextureCache textures_;
  bool in_software_;
};

}  // namespace brinco::platform
