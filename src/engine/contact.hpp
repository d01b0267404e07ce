#pragma once

#include "engine/world.hpp"

namespace brinco::engine {

/// An instance's shape at one place, made ready to be tested against many others.
class Probe {
 public:
  Probe(const World& world, const Instance& instance, Vec2 shift = {});

  bool touches(const Instance& other) const {
    return world_->may_reach(other, box_) && &other != instance_ &&
           overlap(*shape_, at_, world_->shape_of(other), other.transform());
  }

 private:
  const World* world_;
  const Instance* instance_;
  const Shape* shape_;
  Transform at_;
  Box box_;
};

/// Whether the instance, moved by `shift`, would overlap no solid instance.
bool place_free(const World& world, const Instance& instance, Vec2 shift);

/// Moves pixel by pixel to the last place that overlaps no solid instance, at most `limit` pixels;
/// a limit of 0 or less is none. An instance that already overlaps a solid one does not move.
void move_to_contact(const World& world, Instance& instance, double direction, double limit);

/// Takes one step of at most `step` pixels straight toward `goal`, unless it would end in a solid
/// instance. Speed is left alone.
void step_toward(const World& world, Instance& instance, Vec2 goal, double step);

}  // namespace brinco::engine
