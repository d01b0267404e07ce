/*
 * Writes a room and two nested parts to a temporary folder and reads them back, to check that
 * offsets add up, that names are filled in through both levels, and that a mistake is reported
 * where it stands.
 */
#include "engine/room_file.hpp"

#include <fstream>

#include "engine/data_file.hpp"
#include "support/play.hpp"
#include "support/temporary_folder.hpp"

namespace brinco::game {
namespace {

/// Reads a room that holds the part `outer`; `inner` is the list of the part within that.
Room read_with_inner(std::string_view inner) {
  const test::TemporaryFolder folder;
  std::filesystem::create_directory(folder.path() / "parts");
  std::ofstream(folder.path() / "ROOM.toml") << R"(size = [100, 100]
      place = [{ part = "outer", x = 100, with = { button = "PLAY" } }, { kind = "O_EXIT" }])";
  std::ofstream(folder.path() / "parts/outer.toml")
      << R"(place = [{ part = "inner", x = 20, y = 5, with = { kind = "O_{button}" } }])";
  std::ofstream(folder.path() / "parts/inner.toml") << "\nplace = [" << inner << ']';
  return read_room(test_content(), folder.path() / "ROOM.toml");
}

TEST(RoomFile, PartsAreMovedFilledInAndKeptInOrder) {
  const Room room = read_with_inner(R"({ kind = "{kind}", x = 3 })");
  ASSERT_EQ(room.placements.size(), 2);
  EXPECT_EQ(room.placements[0].kind, O_PLAY);
  // The offsets of the room, the outer part and the inner part add up: x is 100 + 20 + 3 = 123 and
  // y is 0 + 5 + 0 = 5. The kind passes down likewise, from PLAY to O_PLAY to {kind}.
  EXPECT_EQ(room.placements[0].at.position, (Vec2{123, 5}));
  EXPECT_EQ(room.placements[1].at.position, Vec2{});
}

TEST(RoomFile, AMistakeInAPartIsNamedByFileAndLine) {
  const std::pair<const char*, const char*> cases[]{
      {R"({ kind = "{other}" })", "inner.toml:2: there is no kind named '{other}'"},
      {R"({ part = "missing" })", "inner.toml:2: there is no part"},
      {R"({ part = "inner" })", "inner.toml:2: this part takes itself in"},
  };
  for (const auto& each : cases) {
    EXPECT_THAT([&] { read_with_inner(each.first); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr(each.second)));
  }
}

}  // namespace
}  // namespace brinco::game
