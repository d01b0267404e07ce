// A mode portal shows the vehicle that it leads to, floating in an arch.

#include "game/common/depths.hpp"
#include "game/common/level_object.hpp"
#include "game/common/measures.hpp"
#include "game/common/vehicle_table.hpp"
#include "game/world/world.hpp"

namespace brinco::game {
namespace {

/// The vehicles' sprites come in several sizes; every arch shows its own at this one.
constexpr double kShownSide = 72;

DrawHandler draw_in_arch(double magnification) {
  return [magnification](Canvas& canvas, const World&, const Instance& self) {
    Stamp vehicle = canvas.stamp_of(self);
    canvas.add({.sprite = sprite::PORTAL_ARCH,
                .from = vehicle.from,
                .to = vehicle.to,
                .depth = vehicle.depth});
    vehicle.scale = vehicle.scale * magnification;
    canvas.add(vehicle);
  };
}

void show_chosen_skin(World& world, Instance& self) {
  const VehicleRow& row = vehicle_behind(self.kind);
  const auto family = row.kind == P_NAVE ? family_under_gravity(world, row) : shown_family(row);
  if (const auto skin = chosen_skin(world, row, family)) self.play(*skin);
}

void define_portal(KindBook& kinds, const VehicleRow& row) {
  Kind& portal = kinds.define(row.portal, shown_family(row));
  make_level_object(portal, {.depth = depth::kGate});
  portal.create = show_chosen_skin;

  // The butterfly's portal scales itself, so its shape and picture allow for its normal scale.
  const double scale = row.kind == P_FLYNG ? TABLA_SCALA.usual[kNormalSize] : 1;
  const double side = kinds.content().sprites[row.family].shape.bounds().size().y * scale;
  portal.shape = Shape::box(Transform{.scale = {1 / scale, 1 / scale}}.apply(kWholeHeight));
  portal.draw = draw_in_arch(kShownSide / side);
}

Kind& portal_to(KindBook& kinds, KindId vehicle) {
  return kinds[vehicle_row(vehicle).portal];
}

}  // namespace

void define_portals(KindBook& kinds) {
  for (const VehicleRow& row : TABLA_VEHICULOS) define_portal(kinds, row);

  portal_to(kinds, P_OJO).create = nullptr;
  portal_to(kinds, P_VORBA).create = nullptr;
  portal_to(kinds, P_FLYNG).end_step = size_by(TABLA_SCALA.usual);
  portal_to(kinds, P_QEL).create =
      in_order(show_chosen_skin, [](World&, Instance& self) { self.hold_frame(0); });
  portal_to(kinds, P_TELEP).create = in_order(
      [](World& world, Instance&) { world[global::grav] = kGravityDown; }, show_chosen_skin);

  make_level_object(kinds.define(O_PORTAL_VACIO), {.depth = depth::kGate}).step =
      scroll_without_stopping;
}

}  // namespace brinco::game
