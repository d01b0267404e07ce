#pragma once

#include <cmath>
#include <utility>

#include "engine/content.hpp"
#include "engine/kind_index.hpp"
#include "engine/requests.hpp"
#include "engine/sound_clock.hpp"
#include "engine/state.hpp"

namespace brinco::engine {

/// The whole running game as one value: handlers act on it, and a copy goes on by itself.
class World {
 public:
  /// No room, and every global at its initial value.
  explicit World(const Content& content);

  const Content& content() const { return *content_; }
  const State& state() const { return state_; }
  State& state() { return state_; }

  // Globals.

  int& operator[](GlobalId id) { return state_.globals[index_of(id)]; }
  int operator[](GlobalId id) const { return state_.globals[index_of(id)]; }
  std::string& operator[](TextId id) { return state_.texts[index_of(id)]; }
  void reset_globals();

  // Instances.

  /// The create handler runs at once.
  Instance& create(KindId kind, Vec2 position);
  /// The motion replaces whatever motion the create handler set.
  Instance& create_moving(KindId kind, Vec2 position, double direction, double speed);
  Instance& place(const Placement& placement);

  /// The destroy handler runs at once. Its partner is the other instance of the collision being
  /// handled, or else the instance itself.
  void destroy(Instance& instance);
  void destroy_all(KindId kind);

  template <typename Visit>
  void each(KindId kind, Visit visit) {
    state_.instances.each([&](Instance& instance) {
      if (instance.kind == kind) visit(instance);
    });
  }
  /// The oldest living instance of a kind, or null.
  const Instance* first(KindId kind) const;
  bool exists(KindId kind) const { return first(kind) != nullptr; }

  const Kind& kind_of(const Instance& instance) const { return content_->kinds[instance.kind]; }
  const Shape& shape_of(const Instance& instance) const;
  /// The upright box around its collision shape.
  Box box_of(const Instance& instance) const;
  /// The upright box around its shape, its picture and its position.
  Box extent_of(const Instance& instance) const;

  /// False where its shape is surely too far to one side to meet the box. Nearly everything in a
  /// level is, and this much is cheap to see.
  bool may_reach(const Instance& instance, const Box& box) const;

  // Input.

  bool button_down() const { return input_.button; }
  bool button_pressed() const { return input_.button && !last_input_.button; }
  bool button_released() const { return !input_.button && last_input_.button; }
  /// In room coordinates.
  Vec2 pointer() const { return state_.view.to_room(input_.pointer); }

  // Sight and sound.

  View& view() { return state_.view; }
  const View& view() const { return state_.view; }
  /// The view as the last frame left it; drawing slides from there.
  const View& last_view() const { return last_view_; }
  /// Turns the view without being seen to slide.
  void cut_to_angle(double angle) { last_view_.angle = state_.view.angle = angle; }
  void show_ellipse(Vec2 position, EllipseSize size, Colour colour);
  SoundClock& sounds() { return sounds_; }
  const SoundClock& sounds() const { return sounds_; }
  void set_full_screen(bool full) { full_screen_ = full; }
  bool full_screen() const { return full_screen_; }

  // What a Session carries out once the frame is over.

  void save(std::string_view name) { pending_.saves.push_back(name); }
  void cancel_save(std::string_view name) { std::erase(pending_.saves, name); }
  void restore(std::string_view name, void (*then)(World&) = nullptr) {
    pending_.restore = {name, then};
  }
  void go_to(RoomId room) { pending_.go_to = room; }
  /// Goes `steps` along the room order; past either end it does nothing.
  void go_along(int steps);
  void restart_room() { pending_.restart_room = true; }
  void restart_system() { pending_.restart_system = true; }
  Pending& pending() { return pending_; }

  // What goes to the platform.

  void request(Request::Type type, std::string_view text = {}) {
    requests_.push_back({type, text});
  }
  /// Hands over the requests made since the last call, in order.
  template <typename Visit>
  void take_requests(Visit visit) {
    for (const Request& request : requests_) visit(request);
    requests_.clear();
  }

  // Running.

  /// Builds the room anew: its create handlers run, then its room-start handlers.
  void enter(RoomId room);
  /// Takes over a snapshot. No handler runs.
  void adopt(const State& snapshot);
  void run_frame(const Input& input);
  /// False from a room's start or a restore until the next frame. Such a room is not to be shown
  /// or heard, since its first frame may still hide or silence something.
  bool has_run() const { return has_run_; }

 private:
  void run(Handler Kind::*handler);
  void run_button(Handler Kind::*over, Handler Kind::*anywhere, std::size_t listeners);
  void run_key(std::map<Key, Handler> Kind::*handlers, Key key, std::size_t listeners);
  void begin_frame();
  void animate(Instance& instance);
  void run_alarms();
  void run_input();
  void move();
  void check_room(Instance& instance, const Box& room);
  void check_view(Instance& instance);
  void run_collisions();
  void collide(Instance& self, const Collider& collider);

  const Content* content_;
  State state_;
  SoundClock sounds_;
  Input input_;
  Input last_input_;
  View last_view_;
  Pending pending_;
  std::vector<Request> requests_;
  bool full_screen_ = false;
  bool has_run_ = false;

  // Meaningful only inside a frame.
  bool in_frame_ = false;
  KindIndex kind_index_;
  std::pair<Instance*, Instance*> colliding_;
  Shape no_shape_;
};

inline const Shape& World::shape_of(const Instance& instance) const {
  const Kind& kind = kind_of(instance);
  if (kind.shape) return *kind.shape;
  return instance.sprite ? content_->sprites[*instance.sprite].shape : no_shape_;
}

inline bool World::may_reach(const Instance& instance, const Box& box) const {
  const double reach = shape_of(instance).radius() *
                       std::max(std::abs(instance.scale.x), std::abs(instance.scale.y));
  return instance.position.x - reach <= box.right && box.left <= instance.position.x + reach;
}

}  // namespace brinco::engine
