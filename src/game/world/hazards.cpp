/*
 * Defines the hazards in two passes: the first makes every kind in kHazards a level object, and
 * the second adds tint, spin and scale from a table. O_ENE_QEL and O_ENE_EXTRA are defined apart
 * from that list.
 */
#include "game/common/depths.hpp"
#include "game/common/level_object.hpp"
#include "game/common/measures.hpp"
#include "game/world/world.hpp"

namespace brinco::game {
namespace {

struct ThemedHazard {
  KindId kind;
  /// Degrees a frame; it turns even while the level stands still.
  double turn = 0;
  std::optional<double> scale;
};

// O_ENE_03, for example, is drawn at half scale and turns 6 degrees a frame, a full turn in 60
// frames.
constexpr std::array<ThemedHazard, 8> kThemedHazards{{
    {O_ENE_01},
    {O_ENE_02, 5},
    {O_ENE_03, 6, 0.5},
    {O_ENE_04, 2},
    {O_ENE_06, 10, 0.5},
    {O_ENE_07, 10},
    {O_ENE_09, 6},
    {O_ENE_22, 12},
}};

constexpr Box kGuardShape{-kCellSide / 2, -kCellSide / 2, kCellSide / 2, kCellSide / 2};

}  // namespace

void define_hazards(KindBook& kinds) {
  for (const KindId id : kHazards) {
    make_level_object(kinds.define(id), {.depth = depth::kHazard, .kept = id == O_ENE_16});
  }
  for (const ThemedHazard& row : kThemedHazards) {
    // The loop above must have defined this kind already.
    Kind& hazard = kinds[row.kind];
    hazard.begin_step = tint;
    if (row.scale) hazard.create = scale_to(*row.scale);
    if (row.turn != 0) hazard.end_step = turn_by(row.turn);
  }
  make_level_object(kinds.define(O_ENE_QEL), {.depth = depth::kHazard});
  make_level_object(kinds.define_bare(O_ENE_EXTRA), {}).shape = Shape::box(kGuardShape);
}

}  // namespace brinco::game
