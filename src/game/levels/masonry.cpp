/*
 * Gives each block of the grid the piece that suits its neighbours, and sets hazards in walls that
 * face left. The first job sees only cells; the second measures the shapes in a finished layout,
 * so it must run once all the blocks are in it.
 */
#include "game/levels/masonry.hpp"

#include <map>

#include "game/common/kinds.hpp"
#include "game/common/measures.hpp"

namespace brinco::game {
namespace {

constexpr KindId kFilling = OP_01;
constexpr KindId kTopCourse = OP_02;
constexpr KindId kUnderside = OP_03;
constexpr KindId kLoneBlock = OP_04;
constexpr KindId kPillar = OP_05;
constexpr KindId kPlatform = OP_06;
constexpr KindId kPlatformLeftEnd = OP_07;
constexpr KindId kPlatformRightEnd = OP_08;

// Taken off at top and bottom, so that the guard stays clear of the surface on which a vehicle
// lands.
constexpr double kGuardInset = 1;
/// More than the level scrolls in a frame.
constexpr double kGuardWidth = 45;

// The ceiling counts as a neighbour above, and the floor as one below only for a block that also
// has something above it. A single block in the bottom row is therefore a lone block, and a row of
// them a top course.
KindId piece_for(const std::set<Cell>& cells, Cell cell) {
  const auto [column, row] = cell;
  const bool above = row == 0 || cells.contains({column, row - 1});
  const bool below = cells.contains({column, row + 1});
  const bool on_floor = row == kGridRows - 1;
  const bool left = cells.contains({column - 1, row});
  const bool right = cells.contains({column + 1, row});

  if (above && (below || on_floor)) return left || right ? kFilling : kPillar;
  if (above) return kUnderside;
  if (below) return kTopCourse;
  if (!left && !right) return kLoneBlock;
  if (on_floor) return kTopCourse;
  // What is left here has a neighbour on at least one side, so a missing left means that the right
  // is there.
  return !left ? kPlatformLeftEnd : !right ? kPlatformRightEnd : kPlatform;
}

Placement guard_inside(const Box& block) {
  const Box guard{block.left, block.top + kGuardInset, block.left + kGuardWidth,
                  block.bottom - kGuardInset};
  return {O_ENE_EXTRA, {guard.centre(), guard.size() * (1 / kCellSide)}};
}

}  // namespace

Vec2 Cell::centre() const {
  // Only the row is shifted by half a cell: column 3, row 2 has its centre at 3 and 2.5 cells.
  return {column * kCellSide, (row + 0.5) * kCellSide};
}

std::vector<Placement> lay_blocks(const std::set<Cell>& cells, const std::set<Cell>& accents) {
  std::set<Cell> walls = cells;
  walls.insert(accents.begin(), accents.end());
  std::vector<Placement> blocks;
  blocks.reserve(cells.size());
  for (const Cell cell : cells) blocks.push_back({piece_for(walls, cell), {cell.centre()}});
  // Blocks that show the same picture are then drawn in one go.
  std::ranges::stable_sort(blocks, {}, &Placement::kind);
  return blocks;
}

std::vector<Placement> wall_guards(const Content& content, const std::vector<Placement>& layout) {
  std::multimap<double, Box> by_right_side;
  for (const Placement& placement : layout) {
    if (!kBlocks.contains(placement.kind)) continue;
    const Sprite& sprite = content.sprites[content.kinds[placement.kind].sprite.value()];
    const Box block = sprite.shape.bounds(placement.at);
    by_right_side.emplace(block.right, block);
  }

  std::vector<Placement> guards;
  for (const auto& [right, block] : by_right_side) {
    // Finds the blocks whose right side is exactly at this one's left.
    const auto [first, last] = by_right_side.equal_range(block.left);
    // One neighbour must cover the whole height alone: for a face from 100 to 160, one from 90 to
    // 160 will do, but one from 100 to 130 will not.
    const auto covers = [face = block](const auto& neighbour) {
      return neighbour.second.top <= face.top && face.bottom <= neighbour.second.bottom;
    };
    if (std::none_of(first, last, covers)) guards.push_back(guard_inside(block));
  }
  return guards;
}

}  // namespace brinco::game
