// The skull's targets. Each must be touched before it leaves the room, or it ends the attempt.

#include <vector>

#include "game/common/depths.hpp"
#include "game/vehicles/core/vehicle.hpp"
#include "game/vehicles/vehicles.hpp"

namespace brinco::game {
namespace {

constexpr double kSpinPerFrame = 12;
constexpr Colour kLightBlue = 0xFF8080;

void pop(World& world, Instance& target) {
  world.destroy(target);
  world.show_ellipse(target.position, EllipseSize::kMedium, kLightBlue);
}

/// Says where they stood.
std::vector<Vec2> destroy_skulls(World& world) {
  std::vector<Vec2> places;
  world.each(P_VORBA, [&](Instance& skull) {
    places.push_back(skull.position);
    world.destroy(skull);
  });
  return places;
}

void leave_deaths(World& world, const std::vector<Vec2>& places) {
  for (const Vec2 place : places) world.create(P_MUERTE, place);
}

/// Ends the attempt whatever the vehicle is by now.
void define_spinning_target(Kind& target) {
  make_level_object(target, {.depth = depth::kItem});
  target.held_over = pop;
  target.end_step = turn_by(kSpinPerFrame);
  target.outside_room = [](World& world, Instance& self) {
    const std::vector<Vec2> skulls = destroy_skulls(world);
    SECUENCIA_MUERTE(world, self);
    leave_deaths(world, skulls);
  };
}

/// Harms only a skull.
void define_themed_target(Kind& target) {
  make_level_object(target, {.depth = depth::kItem, .tinted = true});
  target.held_over = pop;
  target.step = scroll_without_stopping;
  target.outside_room = [](World& world, Instance&) { leave_deaths(world, destroy_skulls(world)); };
  answer(target, SPACE_FUNCION_VORBA, [](World& world, Instance& self, Instance& eraser) {
    world.destroy(eraser);
    pop(world, self);
  });
}

/// An eraser that overlaps only destroyed ones would never learn of it, so the first of a cluster
/// takes the others along.
void erase_cluster(World& world, Instance& eraser) {
  world.destroy(eraser);
  const Probe probe(world, eraser);
  world.each(SPACE_FUNCION_VORBA, [&](Instance& other) {
    if (probe.touches(other)) erase_cluster(world, other);
  });
}

void define_eraser(Kind& eraser) {
  eraser.depth = depth::kItem;
  answer(eraser, SPACE_FUNCION_VORBA,
         [](World& world, Instance& self, Instance&) { erase_cluster(world, self); });
}

}  // namespace

void define_tap_targets(KindBook& kinds) {
  define_spinning_target(kinds.define(O_PLAY_P08));
  define_themed_target(kinds.define(P_DEATH_P08));
  define_eraser(kinds.define(SPACE_FUNCION_VORBA));
}

}  // namespace brinco::game
