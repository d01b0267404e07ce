// The real levels and their committed winning runs. The searches behind them are brinco-solve's.

#include <fstream>
#include <set>

#include "game/common/level_table.hpp"
#include "game/common/vehicle_table.hpp"
#include "solve/fairness.hpp"
#include "solve/props.hpp"
#include "solve/runs.hpp"
#include "support/play.hpp"

namespace brinco::game {
namespace {

using solve::Course;
using solve::Inputs;

// The same names choose the room in the content and the committed run that run_of reads. The
// lessons go through the suite below but not through the count of vehicle stretches.
const std::vector<std::string> kLevels{"D_DUPER", "D_1UP",       "D_3000",     "D_20000",
                                       "D_15000", "D_TAKEALOOK", "D_INFINITY", "D_API"};
const std::vector<std::string> kLessons{"N_HOWTOPLAY_00", "N_HOWTOPLAY_01"};

Course course_of(const std::string& room) {
  return {test_content(), BRINCO_ASSET_DIR, room};
}
Inputs run_of(const std::string& room) {
  return solve::read_run(BRINCO_RUNS_DIR, room);
}

// GoogleTest builds a new fixture for each pair of test and room, so the course and the run are
// loaded afresh and no test passes its state to the next.
class EveryRoom : public testing::TestWithParam<std::string> {
 protected:
  const Course course_ = course_of(GetParam());
  const Inputs run_ = run_of(GetParam());
};

TEST_P(EveryRoom, IsWonOnTheBeatByItsRun) {
  const auto [passed, text] = solve::check_run(course_, run_);
  EXPECT_TRUE(passed) << text;
}

TEST_P(EveryRoom, IsWonByItsRunUnderOtherSettings) {
  for (const GlobalId setting : {global::low, global::practicaxd}) {
    World world(test_content());
    world[setting] = 1;
    for (const VehicleRow& row : TABLA_VEHICULOS) {
      // Under low every vehicle's entry becomes kSkinCount. Under practicaxd it varies with row.k
      // from 2 to 9: a k of 1 gives 3, 7 gives 9, and 8 wraps round to 2.
      world[global::player[row.k]] = setting == global::low ? kSkinCount : 2 + row.k % 8;
    }
    EXPECT_TRUE(solve::wins(world, course_.room(), run_)) << test_content().globals[setting].name;
  }
}

TEST_P(EveryRoom, IsWonFromEachCheckpointWithTheButtonUp) {
  const auto [passed, text] = solve::check_restores(course_, run_);
  EXPECT_TRUE(passed) << text;
}

TEST_P(EveryRoom, LetsEveryPressAndReleaseStrayAsFarAsItsLevelAllows) {
  const auto [passed, text] = solve::check_margins(course_, run_);
  EXPECT_TRUE(passed) << text;
}

TEST_P(EveryRoom, NeverLetsRandomPlayLoseItsWay) {
  const auto [passed, text] = solve::check_random_play(course_, run_, 200);
  EXPECT_TRUE(passed) << text;
}

TEST_P(EveryRoom, ShowsNoSceneryInFullColourInTheWayOfItsRun) {
  const auto [passed, text] = solve::check_props(course_, run_);
  EXPECT_TRUE(passed) << text;
}

// A room entered from a menu finds the pointer where the last click left it, so a run that steers
// must say where the pointer stands before it is first needed.
TEST(WinningRuns, SayWhereThePointerStartsWhenTheySteer) {
  Inputs tapping(2);
  tapping[1].button = true;
  Inputs steering = tapping;
  // The third frame keeps the button down and moves the pointer, so its text gains a pointer line
  // but no second down. That one move also puts pointer 0 0 at the head of the file, where the
  // tapping run has none.
  steering.push_back({{445, 25}, true});
  const std::vector<std::pair<Inputs, std::string>> cases{
      {tapping, "tick 1\ndown\ntick 1\n"},
      {steering, "pointer 0 0\ntick 1\ndown\ntick 1\npointer 445 25\ntick 1\n"}};
  const std::filesystem::path folder = testing::TempDir();
  for (const auto& [run, text] : cases) {
    // Both cases write RUN.replay, so the second comparison also needs write_run to replace the
    // earlier text and not add to it.
    solve::write_run(folder, "RUN", run);
    std::ifstream file(folder / "RUN.replay");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), text);
  }
}

// GoogleTest takes only letters, digits and underscores here, and no name twice in one
// instantiation, so a room added to either list must keep to that.
std::string room_name(const testing::TestParamInfo<std::string>& info) {
  return info.param;
}
INSTANTIATE_TEST_SUITE_P(Level, EveryRoom, testing::ValuesIn(kLevels), room_name);
INSTANTIATE_TEST_SUITE_P(Lesson, EveryRoom, testing::ValuesIn(kLessons), room_name);

TEST(Levels, EndJustBeforeTheirSongs) {
  for (const LevelRow& level : TABLA_LEVELS) {
    const std::string& room = test_content().rooms[level.room].name;
    // A run holds one input for each frame, so this is how many frames the song lasts beyond it:
    // at least one, and less than three seconds' worth.
    const auto left_over = test_content().sounds[level.song].frames - std::ssize(run_of(room));
    EXPECT_GT(left_over, 0) << room;
    EXPECT_LT(left_over, 3 * kFramesPerSecond) << room;
  }
}

TEST(Levels, GiveEveryVehicleAStretchOfEightSeconds) {
  std::map<KindId, int> longest;
  for (const std::string& room : kLevels) {
    const Course course = course_of(room);
    solve::Attempt attempt = course.start();
    // These two start again with each room, so a stretch is never joined across levels. Only
    // longest carries over.
    KindId current{};
    int frames = 0;
    for (const Input& input : run_of(room)) {
      course.advance(attempt, input);
      // Frames without a vehicle neither lengthen a stretch nor end it.
      if (!attempt.vehicle()) continue;
      const KindId kind = vehicle_row(attempt.vehicle()->kind).kind;
      // exchange stores the new kind and hands back the one before, so a change of vehicle
      // restarts the count at 1. Kinds A, A, B, A count 1, 2, 1, 1, and A's longest stretch is 2.
      frames = std::exchange(current, kind) == kind ? frames + 1 : 1;
      longest[kind] = std::max(longest[kind], frames);
    }
  }
  for (const VehicleRow& row : TABLA_VEHICULOS) {
    // Indexing the map enters 0 for a vehicle that no run used, so it fails here by name like one
    // whose stretch is too short.
    EXPECT_GE(longest[row.kind], 8 * kFramesPerSecond) << name_of(row.kind);
  }
}

TEST(Levels, UseEveryKindOfLevelObject) {
  std::set<KindId> used;
  for (const LevelRow& level : TABLA_LEVELS) {
    for (const Placement& placed : test_content().rooms[level.room].placements) {
      used.insert(placed.kind);
    }
  }
  const std::vector<KindRange> wanted{kModePortals,
                                      kHazards,
                                      kBlocks,
                                      kFloorStyles,
                                      kSpeedPortals,
                                      kRings,
                                      kOrbs,
                                      kThemes,
                                      kPads,
                                      kDuals,
                                      {O_ROTA_45, O_ROTA_FIJA},
                                      O_ENE_QEL,
                                      OT_SCALA_APLICA,
                                      O_TELEPORT_ENTRA,
                                      O_TELEPORT_SALE,
                                      O_PORTAL_VACIO,
                                      MONEDA_EXTRA,
                                      O_PLAY_P08,
                                      P_DEATH_P08,
                                      SPACE_FUNCION_VORBA,
                                      {O_CREA_01, O_COLLISION_GENERAL},
                                      {O_ELIMINA_01, O_COL_31},
                                      object425};
  for (const KindRange range : wanted) {
    for (const KindId kind : range) EXPECT_TRUE(used.contains(kind)) << name_of(kind);
  }
}

}  // namespace
}  // namespace brinco::game
