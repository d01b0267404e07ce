#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/common/globals.hpp"
#include "game/common/kinds.hpp"
#include "game/common/measures.hpp"
#include "replay/player.hpp"
#include "support/printers.hpp"

namespace brinco::game {

/// The real game, loaded once.
const Content& test_content();

/// Where a vehicle of normal size stands on the floor.
inline constexpr Vec2 kOnFloor{kVehicleX, kFloorTop - kVehicleSide / 2};
inline constexpr Vec2 kInMidAir{kVehicleX, 250};

/// A game with the start-up defaults in force, in the room EMPTY. Making one is cheap, so a table
/// of cases can have one for each.
class Play : public replay::Player {
 public:
  explicit Play(Storage* storage = nullptr) : Play(test_content(), storage) {}
  /// For the real game with a kind or a room added.
  explicit Play(const Content& content, Storage* storage = nullptr);

  int& operator[](GlobalId id) { return world()[id]; }
  void enter_empty_room() { enter(world().content().rooms.find("EMPTY").value()); }

  /// References to instances last only until the next frame; ask again with `the`.
  Instance& place(KindId kind, Vec2 position) { return world().create(kind, position); }
  /// Lays the floor strips of a level.
  void lay_floor();
  /// Lays a row of blocks whose first has its centre at `first`.
  void lay_blocks(Vec2 first, int count, KindId block = OP_02);

  /// The oldest instance of a kind. Throws if there is none.
  Instance& the(KindId kind);
  int count(KindId kind);
  bool has(KindId kind) { return count(kind) > 0; }
  bool died() { return has(P_MUERTE); }
  std::string sprite_of(KindId kind);
  std::string room_name() const;
  bool is_playing(SoundId sound) const { return world().sounds().is_playing(sound); }

  /// One frame down, and up for the frames that follow.
  void tap();
  /// Two frames: the key's press and its release.
  void type(Key which);
  /// Runs until `done` holds and says after how many frames. Throws after `limit` frames.
  int run_until(const std::function<bool()>& done, int limit = 1000);
};

/// For the messages of failed expectations.
std::string name_of(KindId kind);

}  // namespace brinco::game
