#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/world.hpp"

namespace brinco::engine {

/// Where snapshots outlast the program.
class Storage {
 public:
  virtual ~Storage() = default;

  /// May finish later and on another thread; the snapshot never changes.
  virtual void write(std::string_view name, std::shared_ptr<const State> snapshot) = 0;
  /// None where there is no sound snapshot of that name.
  virtual std::optional<State> read(std::string_view name) = 0;
};

/// A world, and what happens to it between frames: saves, restores and changes of room.
class Session {
 public:
  /// Without a storage, snapshots last as long as the session.
  explicit Session(const Content& content, Storage* storage = nullptr);

  World& world() { return world_; }
  const World& world() const { return world_; }

  /// Enters the first room.
  void start() { enter(RoomId{}); }
  void enter(RoomId room);
  void tick(const Input& input);
  /// The orderly end of the system.
  void finish();

 private:
  void make_saves();
  void change_scene();
  bool restore(std::string_view name);

  World world_;
  Storage* storage_;
  /// The last state saved under each name, whether or not it ever reached the storage.
  std::map<std::string, std::shared_ptr<const State>, std::less<>> saved_;
};

}  // namespace brinco::engine
