/*
 * Reads small level texts through TestLevel and checks where objects land, by asking for their
 * places or by playing the level, and then what faulty texts report. In the grids here, the first
 * column of a phrase at beat 1 lies at x 400, columns are 50 apart, and row r has its middle at 50
 * * r + 25.
 */
#include "game/levels/level_file.hpp"

#include <fmt/core.h>

#include "support/test_level.hpp"

namespace brinco::game {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(LevelFile, KeepsTheBeatThroughEverySpeedPortal) {
  // With the first gate at column 3 instead of 0, some way passes before the first portal, which
  // must not shift the beats.
  for (const int first_column : {0, 3}) {
    const TestLevel level(fmt::format(R"(
      [[phrase]]
      name = "Off the mark"
      beat = 0
      gates = [[{}, "fast"]]
      [[phrase]]
      name = "Slow, then a burst"
      beat = 3.5
      gates = [[0, "slow"], [7, "fastest"]]
      [[phrase]]
      name = "Home"
      beat = 12
      gates = [[1.3, "fast"]]
      place = [{{ kind = "object667", row = 0, beat = [2, 4, 6, 8, 10, 12, 14, 16, 18] }}])",
                                      first_column));
    Play play = level.play();
    for (int beat = 2; beat <= 18; beat += 2) {
      play.tick(2 * TestLevel::kFramesPerBeat);
      EXPECT_EQ(play.the(object667).position.x, kVehicleX) << "beat " << beat;
      play.world().destroy(play.the(object667));
    }
    play.tick(2 * TestLevel::kFramesPerBeat);
    // The end comes two beats after the last object, at beat 20.
    EXPECT_EQ(play.the(O_FINAL_LEVEL_01).position.x, kVehicleX);
  }
}

TEST(LevelFile, ReadsAGridLikeTheScreenAndRunsARowOnToTheNextPhrase) {
  const TestLevel level(R"(
[[phrase]]
name = "One"
beat = 1
grid = '''
.$~
.
.
h
.
.
.
.
..^
'''
[[phrase]]
name = "Two"
beat = 2
place = [{ kind = "O_ENE_05", column = [0, 0.5], row = 4 }])");

  // The ~ runs the coin of column 1 on through column 2, up to 550, where the next phrase begins.
  EXPECT_THAT(level.places_of(MONEDA_EXTRA), ElementsAre(Vec2{450, 25}, Vec2{500, 25}));
  EXPECT_THAT(level.places_of(O_COL_25), ElementsAre(Vec2{400, 165}));
  EXPECT_THAT(level.places_of(O_ENE_01), ElementsAre(Vec2{500, 425}));
  EXPECT_THAT(level.places_of(O_ENE_05), ElementsAre(Vec2{550, 225}, Vec2{575, 225}));
}

TEST(LevelFile, AWallGoesOnAroundAnAccent) {
  const TestLevel level(R"(
[[phrase]]
name = "A beam"
beat = 1
grid = '''
.
.
##%##
.
.
.
.
.
.
''')");
  EXPECT_EQ(level.places_of(OP_06).size(), 2);
  EXPECT_EQ(level.places_of(OP_09).size(), 1);
}

TEST(LevelFile, GuardsOpenFacesAndSparesLandings) {
  const TestLevel level(R"(
[[phrase]]
name = "Steps"
beat = 1
grid = '''
.
.
.
.
.
.
.
..........#
..#~
'''
[[phrase]]
name = "The same course goes on"
beat = 6
place = [{ kind = "OP_09", column = 0, row = 8 }])");
  std::vector<Box> guards;
  Play play = level.play();
  play.world().each(O_ENE_EXTRA,
                    [&](Instance& guard) { guards.push_back(play.world().box_of(guard)); });
  // The guards cover the open left faces of the steps, in columns 2 and 10, and leave out the seam
  // at the second phrase. They begin 1 below the top, so that landing on a step does not touch
  // them.
  EXPECT_THAT(guards, UnorderedElementsAre(Box{475, 401, 520, 449}, Box{875, 351, 920, 399}));

  play.tick(8);
  play.tap();
  play.tick(25);
  // The tap carries the ball onto the first step, one cell up; the second step, without a tap,
  // ends the run.
  EXPECT_NEAR(play.the(P_BALL).position.y, kOnFloor.y - kCellSide, 1);
  EXPECT_LT(play.run_until([&] { return play.died(); }), 10);
}

TEST(LevelFile, NamesAMistakeByFileAndLine) {
  const std::string phrase = "[[phrase]]\nname = 'One'\nbeat = 1\n";
  const std::string next = "\n[[phrase]]\nname = 'Two'\nbeat = ";
  const auto grid = [](const std::string& third_row) {
    return "grid = '''\n.\n.\n" + third_row + "\n.\n.\n.\n.\n.\n.\n'''";
  };
  for (const auto& mistake : std::vector<std::pair<std::string, std::string>>{
           {grid("..?"), "7: the legend has no cell '?'"},
           {grid("...^") + next + "2", "7: only 3 columns fit"},
           {grid(".\n."), "4: a grid has 9 rows"},
           {"gates = [\n[0, 'red'],\n[1, 'rde']]", "6: the legend has no gate 'rde'"},
           {"gates = [[0]]", "4: expected [column"},
           {"gate = []", "4: unknown key 'gate'"},
           {next + "21", "7: this beat is not in the level"},
           {next + "0.5", "1: the next phrase must begin after this one"},
           {"place = {kind = 'OP_99', column = 0, row = 0}", "4: there is no kind named 'OP_99'"},
           {"place = {kind = 'OP_01', row = 0}", "4: 'column' or 'beat' is missing"},
           {"place = {kind = 'O_CREA_01', column = 0, top = 0}", "4: this kind has no picture"},
           {"place = {kind = 'OP_01', column = -60000, row = 0, every = 1}",
            "1: this level holds too many objects"}}) {
    EXPECT_THAT(
        [&] { TestLevel level(phrase + mistake.first); },
        testing::ThrowsMessage<DataError>(testing::StartsWith("TEST.toml:" + mistake.second)));
  }
}

}  // namespace
}  // namespace brinco::game
