#pragma once

#include "game/levels/level_file.hpp"
#include "support/play.hpp"

namespace brinco::game {

/// The real game with one more level, TEST, so that no test depends on a composed layout. It is
/// played by the ball to the song of level 1, and its legend is in test_level.cpp.
class TestLevel {
 public:
  static constexpr int kFramesPerBeat = 10;

  /// `layout` is the rest of a level file; messages count its lines from 1. Throws DataError.
  explicit TestLevel(std::string_view layout, int beats = 20);

  /// A game that has just entered the level with these globals. It must not outlive the level.
  Play play(std::initializer_list<std::pair<GlobalId, int>> globals = {}) const;

  const Content& content() const { return content_; }
  const Level& level() const { return level_; }
  RoomId room() const { return room_; }
  /// Where the layout places a kind.
  std::vector<Vec2> places_of(KindId kind) const;

 private:
  Content content_;
  Level level_;
  RoomId room_;
};

}  // namespace brinco::game
