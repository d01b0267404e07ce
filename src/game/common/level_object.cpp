#include "game/common/level_object.hpp"

namespace brinco::game {

void scroll(World& world, Instance& self) {
  if (const double* speed = row_of(TABLA_VELOCIDAD, world[global::velocidad], kStopped)) {
    self.set_motion(kLeft, *speed);
  }
}

void scroll_without_stopping(World& world, Instance& self) {
  if (world[global::velocidad] != kStopped) scroll(world, self);
}

void tint(World& world, Instance& self) {
  if (const Colour* colour = row_of(TABLA_TEMA, world[global::tema])) self.blend = *colour;
}

Kind& make_level_object(Kind& kind, const OBJETO_NIVEL& marks) {
  kind.depth = marks.depth;
  // These run for thousands of instances a frame, and as lambdas they cost one call and not two.
  kind.step = [](World& world, Instance& self) { scroll(world, self); };
  if (marks.tinted) kind.begin_step = [](World& world, Instance& self) { tint(world, self); };
  if (!marks.kept) kind.outside_room = destroy_self;
  if (marks.removed_by) kind.room_start = remove_if_set(*marks.removed_by);
  return kind;
}

}  // namespace brinco::game
