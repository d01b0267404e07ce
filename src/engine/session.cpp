/*
 * Runs the world frame by frame and, once a frame is over, carries out what its handlers asked
 * for: first the saves, then the change of scene.
 */
#include "engine/session.hpp"

namespace brinco::engine {

Session::Session(const Content& content, Storage* storage) : world_(content), storage_(storage) {}

void Session::enter(RoomId room) {
  world_.enter(room);
  make_saves();
}

void Session::tick(const Input& input) {
  world_.run_frame(input);
  // Saves come first, so a restore asked for in the same frame finds them.
  make_saves();
  change_scene();
}

void Session::finish() {
  if (world_.content().on_end) world_.content().on_end(world_);
  make_saves();
}

void Session::make_saves() {
  std::vector<std::string_view>& names = world_.pending().saves;
  if (names.empty()) return;
  // All the names share this one copy.
  const auto snapshot = std::make_shared<const State>(world_.state());
  for (const std::string_view name : names) {
    saved_.insert_or_assign(std::string(name), snapshot);
    if (storage_) storage_->write(name, snapshot);
  }
  names.clear();
}

void Session::change_scene() {
  // Emptied before acting, so that the call after a restore sees only what `then` has asked for.
  const Pending asked = std::exchange(world_.pending(), {});
  if (asked.restart_system) {
    start();
  } else if (asked.restore && restore(asked.restore->name)) {
    if (asked.restore->then) asked.restore->then(world_);
    change_scene();
  } else if (asked.go_to) {
    enter(*asked.go_to);
  } else if (asked.restart_room) {
    enter(world_.state().room.value());
  }
}

bool Session::restore(std::string_view name) {
  // Memory comes before the storage, whose write may still be under way.
  if (const auto saved = saved_.find(name); saved != saved_.end()) {
    world_.adopt(*saved->second);
    return true;
  }
  const std::optional<State> stored = storage_ ? storage_->read(name) : std::nullopt;
  if (stored) world_.adopt(*stored);
  return stored.has_value();
}

}  // namespace brinco::engine
