#include "game/common/level_table.hpp"

#include <gtest/gtest.h>

namespace brinco::game {
namespace {

// Wherever a room is added to the table, one laid out as a level is played and no other is, so that
// no message box ever stops a run.
TEST(LevelTable, EveryRoomLaidOutAsALevelIsPlayedAndNoOtherIs) {
  const struct {
    const char* name;
    RoomId room;
    bool played;
  } rooms[]{
#define BRINCO_ROOM(name) {#name, room::name, false},
#define BRINCO_LEVEL(name) {#name, room::name, true},
      TABLA_ROOMS(BRINCO_ROOM, BRINCO_LEVEL)
#undef BRINCO_ROOM
#undef BRINCO_LEVEL
  };
  for (const auto& [name, room, played] : rooms) EXPECT_EQ(is_played(room), played) << name;
}

}  // namespace
}  // namespace brinco::game
