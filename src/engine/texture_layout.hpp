#pragma once

#include "engine/sprite.hpp"

namespace brinco::engine {

struct TexelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// Where a sprite's pictures lie in its texture. The bake and the renderer both work it out from
/// the manifest, so a texture needs no index beside it.
class TextureLayout {
 public:
  /// Texels around each picture that repeat its edge, so that filtering never reads a neighbour.
  static constexpr int kPadding = 2;

  explicit TextureLayout(const Sprite& sprite);

  int width() const { return columns_ * (picture_width_ + 2 * kPadding); }
  int height() const { return rows_ * (picture_height_ + 2 * kPadding); }
  TexelRect picture(int index) const;

 private:
  int picture_width_;
  int picture_height_;
  int columns_;
  int rows_;
};

}  // namespace brinco::engine
