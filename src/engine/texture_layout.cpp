/*
 * Lays a sprite's pictures out in a grid of equal padded cells, filled row by row, from nothing
 * but its window, density and picture count.
 */
#include "engine/texture_layout.hpp"

#include <cmath>

namespace brinco::engine {
namespace {

int texels(double length, double density) {
  return std::max(1, static_cast<int>(std::lround(length * density)));
}

/// The grid that is nearest to a square among those that leave no cell empty, unless such a grid
/// would be longer than graphics cards like.
int columns_for(int pictures, int width, int height) {
  constexpr int kLongestSide = 4096;
  const auto longer_side = [&](int columns) {
    // Rows round up: 7 pictures in 3 columns need 3.
    return std::max(columns * width, (pictures + columns - 1) / columns * height);
  };
  int squarest = 1;
  int squarest_full = 1;
  for (int columns = 2; columns <= pictures; ++columns) {
    if (longer_side(columns) < longer_side(squarest)) squarest = columns;
    if (pictures % columns == 0 && longer_side(columns) < longer_side(squarest_full)) {
      squarest_full = columns;
    }
  }
  // Five pictures in cells of 100 by 100 make one column, 500 long. Cells of 1000 would make it
  // 5000, so two columns and three rows win.
  return longer_side(squarest_full) <= kLongestSide ? squarest_full : squarest;
}

}  // namespace

// Each member is worked out from those before it, so their order of declaration in the class
// matters.
TextureLayout::TextureLayout(const Sprite& sprite)
    : picture_width_(texels(sprite.artwork.window.size().x, sprite.artwork.density)),
      picture_height_(texels(sprite.artwork.window.size().y, sprite.artwork.density)),
      columns_(columns_for(sprite.pictures, picture_width_ + 2 * kPadding,
                           picture_height_ + 2 * kPadding)),
      rows_((sprite.pictures + columns_ - 1) / columns_) {}

TexelRect TextureLayout::picture(int index) const {
  return {index % columns_ * (picture_width_ + 2 * kPadding) + kPadding,
          index / columns_ * (picture_height_ + 2 * kPadding) + kPadding, picture_width_,
          picture_height_};
}

}  // namespace brinco::engine
