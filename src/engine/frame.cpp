// The phases of one frame.

#include "engine/contact.hpp"
#include "engine/world.hpp"

namespace brinco::engine {
namespace {

/// Sweeping moves every instance, so the destroyed ones are left to gather first.
constexpr std::size_t kDestroyedBeforeSweep = 128;

bool lies_within(Vec2 point, const Box& box) {
  return box.left < point.x && point.x < box.right && box.top < point.y && point.y < box.bottom;
}

}  // namespace

void World::run_frame(const Input& input) {
  // Done before the room test, so that a key already down while there was no room is not taken for
  // a new press later.
  last_input_ = std::exchange(input_, input);
  if (!state_.room) return;

  in_frame_ = true;
  begin_frame();
  run(&Kind::begin_step);
  run_alarms();
  run_input();
  run(&Kind::step);
  // Collisions are looked for after all motion, and `end_step` handlers find instances where the
  // collisions have left them.
  move();
  run_collisions();
  run(&Kind::end_step);
  sounds_.end_frame();
  in_frame_ = false;
  has_run_ = true;
}

void World::run(Handler Kind::*handler) {
  state_.instances.each([&](Instance& instance) {
    if (const Handler& own = kind_of(instance).*handler) own(*this, instance);
  });
}

void World::run_button(Handler Kind::*over, Handler Kind::*anywhere, std::size_t listeners) {
  const Vec2 point = pointer();
  // The `over` handlers all run before the first `anywhere` one. The point is fixed, but a shape
  // is tested when its turn comes, so an earlier handler that moves an instance can change whether
  // it is hit.
  state_.instances.each_of_first(listeners, [&](Instance& instance) {
    const Handler& own = kind_of(instance).*over;
    if (own && contains(shape_of(instance), instance.transform(), point)) own(*this, instance);
  });
  state_.instances.each_of_first(listeners, [&](Instance& instance) {
    if (const Handler& own = kind_of(instance).*anywhere) own(*this, instance);
  });
}

void World::run_key(std::map<Key, Handler> Kind::*handlers, Key key, std::size_t listeners) {
  state_.instances.each_of_first(listeners, [&](Instance& instance) {
    const auto& own = kind_of(instance).*handlers;
    if (const auto found = own.find(key); found != own.end()) found->second(*this, instance);
  });
}

// Pictures move on only now that the last frame has been drawn, so a sprite set to frame 0 has
// shown frame 0.
void World::begin_frame() {
  last_view_ = state_.view;
  // Ellipses at their last age go before the ages rise, so `age` stays below kLifetime: with a
  // lifetime of 10, 9 is the last age drawn.
  std::erase_if(state_.ellipses, [](const Ellipse& e) { return e.age + 1 >= Ellipse::kLifetime; });
  for (Ellipse& ellipse : state_.ellipses) ++ellipse.age;

  std::size_t destroyed = 0;
  state_.instances.each_slot([&](Instance& instance) {
    if (!instance.alive) {
      // Ends the extra drawing that a departing instance got for the frame in which it left.
      instance.departing = false;
      ++destroyed;
      return;
    }
    instance.last_pose = instance.pose();
    instance.slides = true;
    // `exchange` stands first so that `unseen` is cleared even for an instance that is not
    // animated.
    if (!std::exchange(instance.unseen, false) && instance.animated) animate(instance);
  });
  if (destroyed >= kDestroyedBeforeSweep) state_.instances.sweep();
}

inline void World::animate(Instance& instance) {
  const int frames = instance.sprite ? content_->sprites[*instance.sprite].frames() : 1;
  // With 12 frames, frame 11 goes to 12, is set back to 0 and the handler runs. Without a sprite
  // the animation is one frame long, so it ends at every call.
  if (++instance.frame < frames) return;
  instance.frame = 0;
  if (const Handler& handler = kind_of(instance).animation_end) handler(*this, instance);
}

void World::run_alarms() {
  state_.instances.each([this](Instance& instance) {
    // 0 means that no alarm is set. An alarm of 3 goes off at the third pass; it is back at 0 by
    // then, so its handler can set it anew.
    if (instance.alarm == 0 || --instance.alarm != 0) return;
    if (const Handler& handler = kind_of(instance).alarm) handler(*this, instance);
  });
}

void World::run_input() {
  // All of this is one phase: an instance that a press makes does not find the button held.
  const std::size_t listeners = state_.instances.size();
  for (const Key key : kKeys) {
    // A key in the same state as last frame calls nothing, so holding it down does not repeat the
    // press.
    if (input_.key(key) == last_input_.key(key)) continue;
    run_key(input_.key(key) ? &Kind::key_pressed : &Kind::key_released, key, listeners);
  }
  if (button_pressed()) run_button(&Kind::pressed_over, &Kind::pressed, listeners);
  if (button_down()) run_button(&Kind::held_over, &Kind::held, listeners);
  if (button_released()) run_button(&Kind::released_over, &Kind::released, listeners);
}

void World::move() {
  state_.backdrop.travelled += state_.backdrop.speed;
  // Motion is finished before the first boundary handler runs, so handlers see the other instances
  // at their new places.
  state_.instances.each([](Instance& instance) { instance.move(); });

  const Vec2 size = content_->rooms[*state_.room].size;
  const Box room{0, 0, size.x, size.y};
  state_.instances.each([&](Instance& instance) {
    // Nearly always it was well inside the room and still is.
    if (instance.outside || !lies_within(instance.position, room)) check_room(instance, room);
    // The outside_room handler may just have destroyed the instance.
    if (kind_of(instance).view_boundary && instance.alive) check_view(instance);
  });
}

void World::check_room(Instance& instance, const Box& room) {
  const Handler& handler = kind_of(instance).outside_room;
  if (!handler) return;
  const bool outside = !lies_within(instance.position, room) && !extent_of(instance).overlaps(room);
  // Storing the new state makes the handler run once for each departure; coming back in clears it.
  if (!std::exchange(instance.outside, outside) && outside) {
    handler(*this, instance);
    instance.departing = !instance.alive;
  }
}

void World::check_view(Instance& instance) {
  const Box extent = extent_of(instance);
  const Box view = state_.view.box();
  // Only an extent that straddles the view's edge counts, and the handler runs again in each frame
  // in which it does.
  if (!view.overlaps(extent) || view.contains(extent)) return;
  kind_of(instance).view_boundary(*this, instance);
}

void World::run_collisions() {
  kind_index_.rebuild(state_.instances, content_->kinds.size());
  for (const Collider& collider : content_->colliders) {
    kind_index_.each(state_.instances, collider.kind,
                     [&](Instance& self) { collide(self, collider); });
  }
}

// Each pair is tested just before its handler, because an earlier handler may have moved or
// destroyed either one.
void World::collide(Instance& self, const Collider& collider) {
  Probe probe(*this, self);
  for (const Collider::Response& response : collider.responses) {
    kind_index_.each(state_.instances, response.other, [&](Instance& other) {
      // A handler may also have given self another kind, for which these responses are not meant.
      if (!probe.touches(other) || !self.alive || self.kind != collider.kind) return;
      if (response.solid) self.position = self.before_motion;
      colliding_ = {&self, &other};
      response.handler(*this, self, other);
      colliding_ = {};
      // The probe holds a copy of self's place, which the step back or the handler may have put
      // out of date.
      probe = Probe(*this, self);
    });
  }
}

}  // namespace brinco::engine
