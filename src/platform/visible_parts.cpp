#include "platform/visible_parts.hpp"

#include <cmath>

namespace brinco::platform {
namespace {

using engine::Box;
using engine::TexelRect;

/// In sheet units. Smaller cells leave out more, but each part costs two triangles.
constexpr double kCellSide = 20;
constexpr int kFewestCellsWorthCutting = 16;

/// Filtering reaches one texel beyond the cell, into its neighbour or the picture's padding.
bool shows_anything(const SDL_Surface& texture, const TexelRect& cell) {
  const int texels_per_row = texture.pitch / texture.format->BytesPerPixel;
  for (int y = cell.y - 1; y <= cell.y + cell.height; ++y) {
    const auto* row = static_cast<const Uint32*>(texture.pixels) + y * texels_per_row;
    for (int x = cell.x - 1; x <= cell.x + cell.width; ++x) {
      if ((row[x] & texture.format->Amask) != 0) return true;
    }
  }
  return false;
}

/// Lengthens a part that ends just above the run and is as wide, or else starts a new one.
void add_run(Parts& parts, const Box& run) {
  const auto above = std::ranges::find_if(parts, [&](const Box& part) {
    return part.bottom == run.top && part.left == run.left && part.right == run.right;
  });
  if (above == parts.end()) return parts.push_back(run);
  above->bottom = run.bottom;
}

Parts parts_of(const SDL_Surface& texture, const TexelRect& picture, int side) {
  const auto across = [&](int x) { return std::min(1.0, static_cast<double>(x) / picture.width); };
  const auto down = [&](int y) { return std::min(1.0, static_cast<double>(y) / picture.height); };
  Parts parts;
  for (int y = 0; y < picture.height; y += side) {
    const auto shows = [&](int x) {
      return x < picture.width && shows_anything(texture, {picture.x + x, picture.y + y,
                                                           std::min(side, picture.width - x),
                                                           std::min(side, picture.height - y)});
    };
    for (int x = 0; x < picture.width; x += side) {
      const int start = x;
      while (shows(x)) x += side;
      if (x > start) add_run(parts, {across(start), down(y), across(x), down(y + side)});
    }
  }
  return parts;
}

}  // namespace

Parts visible_parts(const SDL_Surface& texture, const TexelRect& picture, double density) {
  const int side = static_cast<int>(std::ceil(kCellSide * density));
  const bool whole = texture.format->Amask == 0 ||
                     picture.width * picture.height < kFewestCellsWorthCutting * side * side;
  return whole ? Parts{{0, 0, 1, 1}} : parts_of(texture, picture, side);
}

}  // namespace brinco::platform
