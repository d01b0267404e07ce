#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/shape.hpp"

namespace brinco::engine {

/// Ends the name of a sprite's faded twin.
inline constexpr std::string_view kFadedSuffix = "_FADED";

/// How a blend colour acts on a sprite's pictures.
enum class Glaze {
  /// It multiplies them.
  kMultiply,
  /// It gives them its hue and lightness, while each part keeps the lightness that it has next to
  /// the others in white. A plain multiply by pure red or blue would flatten the shading.
  kKeepShading,
  /// Only their white takes it; every other colour stays as painted.
  kWhiteOnly,
};

/// How a sprite's pictures are made. Only the bake and the renderer care.
struct Artwork {
  /// The sprite whose texture shows this one: itself, the one it is like, or none if it is blank.
  std::string texture;
  /// The sheet element of each picture. A single one is sampled along its animation.
  std::vector<std::string> elements;
  /// What is baked of the element, in sheet units about its origin.
  Box window;
  /// Texels to a sheet unit.
  double density = 1;
  bool tile = false;
  /// Drawn upside down, about the origin.
  bool flip = false;
  /// Baked as scenery: paler, and without the outline of what is solid or deadly.
  bool faded = false;
  Glaze glaze = Glaze::kMultiply;
};

/// All that the simulation knows of a picture. No image is needed to have it.
struct Sprite {
  std::string name;
  /// The name of the manifest that lists it, without folder or extension.
  std::string sheet;
  /// What the picture covers, in game pixels about the origin.
  Box bounds;
  Shape shape;
  int pictures = 1;
  /// How many frames each picture lasts.
  int hold = 1;
  Artwork artwork;

  int frames() const { return pictures * hold; }
  bool blank() const { return artwork.texture.empty(); }
};

}  // namespace brinco::engine
