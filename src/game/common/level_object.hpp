#pragma once

#include <array>

#include "game/common/globals.hpp"
#include "game/common/kind_book.hpp"

// What the objects of a level share: the scroll, the tint, and the ways of being removed.
namespace brinco::game {

/// Leftward pixels a frame, for the speed indices from kStopped to 6.
inline constexpr std::array<double, 8> TABLA_VELOCIDAD{0, 10, 15, 20, 25, 30, 35, 40};

/// The blend colour of each theme. Whatever the theme, a tinted object is drawn opaque.
inline constexpr std::array<Colour, 16> TABLA_TEMA{
    0xFFFFFF, 0x400080, 0x0080FF, 0x0000FF, 0x404080, 0xFFFF00, 0xFF0000, 0x00FF00,
    0x80FF00, 0x00FFFF, 0x008080, 0xFF00FF, 0x800080, 0xFF8080, 0x595959, 0x000000};

/// A row of TABLA_SCALA: the scale for normal, small and large size.
using SizeRow = std::array<double, 3>;

struct SizeTable {
  SizeRow usual{0.5, 0.25, 0.75};
  /// For the vehicles that are drawn at their playing size.
  SizeRow zone{1, 0.5, 1.5};
  SizeRow nave{0.4, 0.2, 0.6};
  SizeRow spider{0.66, 0.33, 0.99};
  SizeRow wave{0.4, 0.25, 0.7};
  SizeRow trail{0.35, 0.25, 0.5};
};
inline constexpr SizeTable TABLA_SCALA;

/// A handler that takes the row's scale for the size index.
inline auto size_by(SizeRow row) {
  return [row](World& world, Instance& self) {
    if (const double* factor = row_of(row, world[global::scala])) self.resize(*factor);
  };
}

void scroll(World& world, Instance& self);
/// Scrolls, but goes on at its last speed when the level stops.
void scroll_without_stopping(World& world, Instance& self);
void tint(World& world, Instance& self);

/// A handler that removes the instance while a setting is 1.
inline auto remove_if_set(GlobalId setting) {
  return [setting](World& world, Instance& self) {
    if (world[setting] == 1) world.destroy(self);
  };
}

/// The marks of a level object.
struct OBJETO_NIVEL {
  int depth = 0;
  /// Takes the theme's colour in every begin step.
  bool tinted = false;
  /// Stays in the game when it has left the room.
  bool kept = false;
  /// The setting that removes it when the room starts.
  std::optional<GlobalId> removed_by;
};

/// Makes a kind scroll, and gives it the handlers that its marks call for.
Kind& make_level_object(Kind& kind, const OBJETO_NIVEL& marks);

}  // namespace brinco::game
