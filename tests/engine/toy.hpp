#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/session.hpp"
#include "support/printers.hpp"

namespace brinco::engine {

using testing::ElementsAre;
using testing::IsEmpty;

/// A made-up game of four kinds and three rooms. A test fills in the kinds and layouts that it
/// needs, and then starts it.
class Toy : public testing::Test {
 protected:
  static constexpr KindId kA{0}, kB{1}, kC{2}, kWall{3};
  /// Both are 10 by 10 about their origin. The blinker has three frames.
  static constexpr SpriteId kSquare{0}, kBlinker{1};
  /// Each is 200 by 100, and its view shows the left half.
  static constexpr RoomId kFirst{0}, kSecond{1}, kThird{2};
  static constexpr GlobalId kScore{0};
  static constexpr TextId kMotto{0};
  /// Three frames long.
  static constexpr SoundId kBeep{0};

  static constexpr Vec2 kMiddle{50, 50};

  /// The content as it stands, before any world is made of it.
  Content assemble() const;
  /// Enters the first room.
  void start(Storage* storage = nullptr);
  void tick(int frames = 1);
  World& world() { return session->world(); }

  /// A handler for any event that writes a word in the log.
  auto note(std::string word) {
    return [this, word](auto&...) { log.push_back(word); };
  }
  /// What has been noted since the last call.
  std::vector<std::string> noted() { return std::exchange(log, {}); }

  Kind a{"A", kSquare};
  Kind b{"B", kSquare};
  Kind c{"C", kSquare};
  Kind wall{.name = "WALL", .sprite = kSquare, .solid = true};
  std::array<std::vector<Placement>, 3> layouts;

  Content content;
  std::optional<Session> session;
  Input input;
  std::vector<std::string> log;
};

}  // namespace brinco::engine
