/*
 * Tests instances against solid ones and moves them as far as those allow. `place_free` and
 * `move_to_contact` both test places through a Probe, and `step_toward` asks `place_free` about
 * its end point alone.
 */
#include "engine/contact.hpp"

namespace brinco::engine {
namespace {

/// Where "no limit" ends: farther than any room is high.
constexpr int kFarthestContact = 1000;

}  // namespace

Probe::Probe(const World& world, const Instance& instance, Vec2 shift)
    : world_(&world),
      instance_(&instance),
      shape_(&world.shape_of(instance)),
      at_{instance.position + shift, instance.scale, instance.angle},
      box_(shape_->bounds(at_)) {}

bool place_free(const World& world, const Instance& instance, Vec2 shift) {
  const Probe probe(world, instance, shift);
  bool free = true;
  world.state().instances.each([&](const Instance& other) {
    if (world.kind_of(other).solid && probe.touches(other)) free = false;
  });
  return free;
}

void move_to_contact(const World& world, Instance& instance, double direction, double limit) {
  const Vec2 pixel = heading(direction);
  int free_steps =
      limit > 0 && limit < kFarthestContact ? static_cast<int>(limit) : kFarthestContact;
  const Box start = world.box_of(instance);
  const Box path = start.joined(Transform{pixel * free_steps}.apply(start));

  world.state().instances.each([&](const Instance& other) {
    if (!world.kind_of(other).solid || !world.may_reach(other, path)) return;
    for (int step = 0; step <= free_steps; ++step) {
      // A touch shortens the range, which ends this loop and bounds the search for later
      // instances. A touch at step 5 leaves 4; one at step 0 leaves -1, so nothing more is tested
      // and the instance stays put.
      if (Probe(world, instance, pixel * step).touches(other)) free_steps = step - 1;
    }
  });
  if (free_steps > 0) instance.position += pixel * free_steps;
}

void step_toward(const World& world, Instance& instance, Vec2 goal, double step) {
  const Vec2 way = goal - instance.position;
  const double distance = length(way);
  // Taking the goal itself when it is near also avoids dividing by a distance of 0.
  const Vec2 end =
      distance <= step ? goal : instance.position + Vec2{way.x / distance, way.y / distance} * step;
  if (place_free(world, instance, end - instance.position)) instance.position = end;
}

}  // namespace brinco::engine
