#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/session.hpp"

namespace brinco::replay {

/// The game's content and one more room, EMPTY: as a level room, but with no instances.
engine::Content load_content_with_empty_room(const std::filesystem::path& assets);

/// Plays the real game without a window or an audio device. Scripts and tests both go through it.
class Player {
 public:
  explicit Player(const engine::Content& content, engine::Storage* storage = nullptr);

  engine::World& world() { return session_.world(); }
  const engine::World& world() const { return session_.world(); }
  std::int64_t frame() const { return frame_; }

  /// Starts from the first room and runs until a menu has been shown.
  void boot();
  void enter(engine::RoomId room) { session_.enter(room); }
  /// The orderly end of the game.
  void finish() { session_.finish(); }

  /// In the view's own unrotated coordinates.
  void point(engine::Vec2 pointer) { input_.pointer = pointer; }
  void down() { input_.button = true; }
  void up() { input_.button = false; }
  /// Down in the next frame and up in the one after.
  void key(engine::Key key) { input_.key(key) = true; }
  /// Presses and releases on the kind's first instance, in two frames. Throws if there is none.
  void click(engine::KindId kind);
  void tick(int frames = 1);

  /// What has gone out since the last call, in words.
  std::vector<std::string> take_requests();

 private:
  engine::Session session_;
  engine::Input input_;
  std::int64_t frame_ = 0;
};

}  // namespace brinco::replay
