/*
 * Carries out what handlers ask of the world: making and destroying instances, measuring them,
 * entering rooms and taking over snapshots. Create and destroy handlers run inside these calls and
 * may call back into them. Moving along the room order only leaves a request, while `enter`
 * rebuilds the state on the spot.
 */
#include "engine/world.hpp"

namespace brinco::engine {
namespace {

/// Room for what play adds to a layout, so that steady play allocates nothing.
constexpr std::size_t kSpareInstances = 512;
constexpr std::size_t kSpareEllipses = 32;

}  // namespace

World::World(const Content& content) : content_(&content), sounds_(content.sounds) {
  state_.texts.resize(content.texts.size());
  reset_globals();
}

void World::reset_globals() {
  state_.globals.clear();
  for (const Global& global : content_->globals) state_.globals.push_back(global.initial);
}

Instance& World::create(KindId kind, Vec2 position) {
  return place({kind, {position}});
}

Instance& World::create_moving(KindId kind, Vec2 position, double direction, double speed) {
  Instance& instance = create(kind, position);
  instance.set_motion(direction, speed);
  return instance;
}

Instance& World::place(const Placement& placement) {
  const Kind& kind = content_->kinds[placement.kind];
  Instance& instance = state_.instances.add({
      .kind = placement.kind,
      .unseen = !in_frame_,
      .sprite = placement.picture ? placement.picture : kind.sprite,
      .position = placement.at.position,
      .angle = placement.at.angle,
      .scale = placement.at.scale,
      .before_motion = placement.at.position,
  });
  if (kind.create) kind.create(*this, instance);
  return instance;
}

void World::destroy(Instance& instance) {
  // Marked dead before the handler runs, so a handler that destroys the same instance again
  // returns here instead of recursing.
  if (!std::exchange(instance.alive, false)) return;
  const PairHandler& handler = kind_of(instance).destroy;
  if (!handler) return;
  const auto [self, other] = colliding_;
  // With no collision under way `self` is null and the instance is its own partner. Within one,
  // `self` gets `other`, and whatever else is destroyed gets `self`.
  Instance& partner = !self ? instance : &instance == self ? *other : *self;
  handler(*this, instance, partner);
}

void World::destroy_all(KindId kind) {
  each(kind, [this](Instance& instance) { destroy(instance); });
}

const Instance* World::first(KindId kind) const {
  for (std::size_t i = 0; i < state_.instances.size(); ++i) {
    const Instance& instance = state_.instances[i];
    if (instance.alive && instance.kind == kind) return &instance;
  }
  return nullptr;
}

Box World::box_of(const Instance& instance) const {
  return shape_of(instance).bounds(instance.transform());
}

Box World::extent_of(const Instance& instance) const {
  Box local = shape_of(instance).bounds().joined({});
  if (instance.sprite) local = local.joined(content_->sprites[*instance.sprite].bounds);
  return instance.transform().apply(local);
}

void World::show_ellipse(Vec2 position, EllipseSize size, Colour colour) {
  state_.ellipses.push_back({position, size, colour});
}

void World::go_along(int steps) {
  // `value()` throws if no room has started. With three rooms, one step on from room 2 gives 3,
  // which is not below the count, so nothing is requested.
  const int place = static_cast<int>(state_.room.value()) + steps;
  if (place >= 0 && std::cmp_less(place, content_->rooms.size())) go_to(static_cast<RoomId>(place));
}

void World::enter(RoomId room) {
  const Room& layout = content_->rooms[room];
  state_.room = room;
  state_.view = {.size = layout.view_size};
  state_.backdrop = {layout.background};
  state_.ellipses.clear();
  state_.ellipses.reserve(kSpareEllipses);
  state_.instances.clear();
  state_.instances.reserve(layout.placements.size() + kSpareInstances);
  kind_index_.reserve(layout.placements.size() + kSpareInstances);
  has_run_ = false;

  // All placements stand before the first room-start handler runs, so those handlers can find any
  // of them.
  for (const Placement& placement : layout.placements) place(placement);
  run(&Kind::room_start);
  // Taken after the handlers, so that drawing does not slide from the former room's view or from
  // where the view stood before they moved it.
  last_view_ = state_.view;
}

void World::adopt(const State& snapshot) {
  if (snapshot.room) {
    state_ = snapshot;
  } else {
    // Without a room in the snapshot, the present room, its instances and its view stay as they
    // are.
    state_.globals = snapshot.globals;
    state_.texts = snapshot.texts;
  }
  last_view_ = state_.view;
  has_run_ = false;
}

}  // namespace brinco::engine
