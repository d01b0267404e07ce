// Scenery, and the effect zone that a piece of glow scenery sets off.

#include "game/common/depths.hpp"
#include "game/common/level_object.hpp"
#include "game/common/measures.hpp"
#include "game/world/world.hpp"

namespace brinco::game {
namespace {

constexpr bool kTinted = true;
constexpr bool kOwnColours = false;

struct Scenery {
  KindId kind;
  int depth;
  bool tinted;
  // Passed on as removed_by; a row that leaves it out passes an empty optional.
  std::optional<GlobalId> hidden_by;
  std::optional<double> scale;
  /// Degrees a frame.
  double turn = 0;
};

// The size is fixed at 10: an eleventh row does not compile, while a missing one leaves a
// value-initialised row that define_scenery still defines. The {} in O_COL_31's row skips scale to
// reach turn, where 3 degrees a frame make a full circle in 120 frames.
constexpr std::array<Scenery, 10> kScenery{{
    {O_ESP_04, depth::kScenery, kTinted},
    {object425, depth::kScenery, kOwnColours, global::capa[1]},
    {O_ESP_06, depth::kScenery, kTinted, global::capa[1]},
    {O_COL_31, depth::kScenery, kTinted, global::capa[1], {}, 3},
    {O_COL_25, depth::kFarScenery, kTinted, global::capa[2]},
    {O_COL_21, depth::kFarScenery, kOwnColours, global::capa[2], 0.5},
    {O_COL_28, depth::kFarScenery, kTinted, global::capa[2], 0.8},
    {O_COL_29, depth::kFarScenery, kOwnColours, global::capa[2]},
    {O_ESP_03, depth::kScenery, kTinted, global::glow},
    {O_COL_09, depth::kScenery, kTinted, global::glow},
}};

void define_effect_zone(KindBook& kinds) {
  kinds.define_bare(O_CREA_01);

  Kind& sensor = kinds.define_bare(O_COLLISION_GENERAL);
  sensor.shape = Shape::box(kWholeHeight);
  // One effect appears at the position of each O_CREA_01 that exists at this moment. The marker,
  // itself a kScenery row, is then destroyed, so it cannot set the effects off again.
  sensor.touch[O_ESP_03] = [](World& world, Instance&, Instance& start_marker) {
    world.each(O_CREA_01, [&](Instance& point) { world.create(O_EFECT_01, point.position); });
    world.destroy(start_marker);
  };
  sensor.touch[O_ELIMINA_01] = [](World& world, Instance&, Instance& end_marker) {
    world.destroy(end_marker);
    world.destroy_all(O_EFECT_01);
  };

  Kind& effect = kinds.define(O_EFECT_01);
  effect.depth = depth::kZoneEffect;
  // An effect goes when its animation ends, or sooner if the end marker meets the sensor.
  effect.animation_end = destroy_self;

  make_level_object(kinds.define_bare(O_ELIMINA_01), {.kept = true}).shape =
      Shape::box(kWholeHeight);

  // O_ESP_03 is not among these: its removal hangs on global::glow, through its kScenery row.
  for (const KindId id : {O_CREA_01, O_COLLISION_GENERAL, O_EFECT_01, O_ELIMINA_01}) {
    kinds[id].room_start = remove_if_set(global::efect);
  }
}

}  // namespace

void define_scenery(KindBook& kinds) {
  for (const Scenery& row : kScenery) {
    Kind& scenery = kinds.define(row.kind);
    make_level_object(scenery,
                      {.depth = row.depth, .tinted = row.tinted, .removed_by = row.hidden_by});
    // A row without a scale or a turn gets no handler for it here.
    if (row.scale) scenery.create = scale_to(*row.scale);
    if (row.turn != 0) scenery.end_step = turn_by(row.turn);
  }
  define_effect_zone(kinds);
}

}  // namespace brinco::game
