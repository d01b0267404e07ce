// The triggers, the markers that used ones leave, and the controllers that turn the view. What a
// trigger does is the touching vehicle's row of TABLA_TRIGGERS.

#include "game/common/depths.hpp"
#include "game/common/level_object.hpp"
#include "game/common/measures.hpp"
#include "game/world/world.hpp"

namespace brinco::game {
namespace {

constexpr double kMarkerTurnAtViewEdge = 25;
constexpr double kRotationTriggerTurn = 10;

void define_all(KindBook& kinds, std::initializer_list<KindRange> ranges,
                const OBJETO_NIVEL& marks) {
  for (const KindRange range : ranges) {
    for (const KindId id : range) make_level_object(kinds.define(id), marks);
  }
}

void define_markers(KindBook& kinds) {
  define_all(kinds, {ORBE_AMARILLO}, {.depth = depth::kGate});
  define_all(kinds, {ORBE_BLANCO, O_PATH_AMARILLO}, {.depth = depth::kItem});
  kinds[ORBE_AMARILLO].view_boundary = turn_by(kMarkerTurnAtViewEdge);
  kinds[ORBE_BLANCO].view_boundary = turn_by(kMarkerTurnAtViewEdge);
  answer(kinds[ORBE_BLANCO], kOrbs,
         [](World& world, Instance&, Instance& orb) { world.destroy(orb); });
}

/// A touched trigger becomes its controller, keeping its sprite; a controller is not to be seen.
void define_rotation(KindBook& kinds, KindId trigger, KindId controller_id, int degrees) {
  kinds[trigger].end_step = turn_by(degrees * kRotationTriggerTurn);
  Kind& controller = kinds.define_bare(controller_id);
  controller.step = [degrees](World& world, Instance&) {
    world[global::angle] += degrees;
    world.view().angle = world[global::angle];
  };
  controller.draw = [](Canvas&, const World&, const Instance&) {};
}

}  // namespace

void define_triggers(KindBook& kinds) {
  define_all(kinds,
             {kSpeedPortals, kRings, kDuals, kFixedRotations, kContinuousRotations, O_ROTA_FIJA},
             {.depth = depth::kGate});
  define_all(kinds, {kOrbs, kPads}, {.depth = depth::kItem});
  define_all(kinds, {kThemes, kFloorStyles}, {.depth = depth::kGate, .removed_by = global::low});
  kinds[O_TEMA_BLANCO].outside_room = nullptr;
  make_level_object(kinds.define_bare(OT_SCALA_APLICA), {}).shape = Shape::box(kWholeHeight);

  define_markers(kinds);
  define_rotation(kinds, O_ROTA_CONTINUA, O_CONTROL_01, +1);
  define_rotation(kinds, O_ROTA_ANTICONTINUA, O_CONTROL_02, -1);
  kinds.define_bare(O_CONTROL_DE_ROTACIONES);
}

}  // namespace brinco::game
