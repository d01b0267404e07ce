#pragma once

#include <cairo.h>
#include <filesystem>
#include <memory>
#include <vector>

#include "bake/art/sheet.hpp"
#include "engine/sprite.hpp"

namespace brinco::bake {

template <auto Destroy>
struct Destroyer {
  void operator()(auto* object) const { Destroy(object); }
};

/// Pixels as Cairo keeps them: ARGB, multiplied by their alpha.
using Surface = std::unique_ptr<cairo_surface_t, Destroyer<cairo_surface_destroy>>;
using Canvas = std::unique_ptr<cairo_t, Destroyer<cairo_destroy>>;

struct RenderedSprite {
  engine::Sprite sprite;
  std::vector<Surface> pictures;
};

Surface make_surface(int width, int height);
void write_png(const Surface& surface, const std::filesystem::path& path);

/// Draws each picture of a sprite at its density. Throws std::runtime_error if all are empty.
RenderedSprite render(const Sheet& sheet, const engine::Sprite& sprite);

}  // namespace brinco::bake
