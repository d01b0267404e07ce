#pragma once

#include <set>
#include <vector>

#include "game/common/engine.hpp"

namespace brinco::game {

inline constexpr int kGridRows = 9;

/// A cell of the one grid that runs through a whole level. Row 0 is the ceiling.
struct Cell {
  int column = 0;
  int row = 0;

  Vec2 centre() const;
  auto operator<=>(const Cell&) const = default;
};

/// Chooses each block's piece by its neighbours. Accents are laid already, but count as neighbours,
/// so that a wall goes on around them.
std::vector<Placement> lay_blocks(const std::set<Cell>& cells, const std::set<Cell>& accents = {});

/// The landing rule looks only at vertical speed, so a falling vehicle that meets a wall would
/// land in it and slide through. These unseen hazards, just inside every face that is open to the
/// left, stop it and cost no honest landing.
std::vector<Placement> wall_guards(const Content& content, const std::vector<Placement>& layout);

}  // namespace brinco::game
