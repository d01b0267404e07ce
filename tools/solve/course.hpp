#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/levels/level_file.hpp"

namespace brinco::solve {

using namespace game;

/// What a player does in each frame, counted from the room's entry.
using Inputs = std::vector<Input>;

/// One attempt at a level, light enough to be copied at every choice.
struct Attempt {
  World world;
  int frame = 0;
  Input input;
  /// How many of the course's objects have come into the world.
  std::size_t arrived = 0;
  bool dead = false;
  bool won = false;

  bool running() const { return !dead && !won; }
  /// The oldest vehicle; null in a teleport and after the end.
  const Instance* vehicle() const;
  /// Where the vehicle's place is along the level.
  double x() const;
};

/// A level made ready for searching. It runs the real rules, but leaves out the scenery and keeps
/// each object out of the world until it is about to come into view.
class Course {
 public:
  Course(const Content& content, const std::filesystem::path& assets, const std::string& room);
  /// For a level that `content` already holds.
  Course(const Content& content, Level level);

  const Content& content() const { return start_.world.content(); }
  const Level& level() const { return level_; }
  RoomId room() const { return room_; }
  /// Whether it is a how-to-play room.
  bool is_lesson() const;
  const Attempt& start() const { return start_; }

  void advance(Attempt& attempt, const Input& input) const;
  /// The attempt as the restore of a checkpoint brings it back: the same state, with the button up
  /// and no release to come, since the player let go while the vehicle died.
  Attempt restore(const Attempt& saved) const;
  /// Plays the first `frames` of a run.
  Attempt follow(const Inputs& inputs, int frames) const;

  /// The phrase and column at an x along the level.
  std::string where(double x) const;
  /// The same for an attempt, with its beat.
  std::string where(const Attempt& attempt) const;

 private:
  struct Waiting {
    Instance instance;
    /// Degrees a frame, which it has to catch up on when it arrives.
    double turn = 0;
  };

  void bring_in_arrivals(Attempt& attempt) const;

  Level level_;
  RoomId room_;
  Attempt start_;
  /// By rising x.
  std::vector<Waiting> waiting_;
};

}  // namespace brinco::solve
