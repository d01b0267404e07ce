/*
 * Plays a short practice level and compares whole snapshots of the state before and after deaths,
 * so that anything a checkpoint fails to bring back shows up. A checkpoint comes from the start,
 * from a diamond or from the Z key, and die_and_come_back runs the game through one death to the
 * restored state.
 */
#include "engine/snapshot.hpp"
#include "game/common/sounds.hpp"
#include "support/test_level.hpp"

namespace brinco::game {
namespace {

class Practice : public testing::Test {
 protected:
  std::string state() const { return encode_snapshot(level.content(), play.world().state()); }

  void die_and_come_back() {
    // Two waits are needed: the first ends in the frame of the death, the second once the
    // checkpoint is back.
    play.run_until([&] { return play.died(); });
    play.run_until([&] { return !play.died(); });
  }

  // Layer 2, to which the hill belongs, is hidden by default.
  const TestLevel level{R"(
[[phrase]]
name = "A checkpoint between two sets of changes"
beat = 1
gates = [[0, "red", "turn", "fast"], [9, "stone", "slow"]]
grid = '''
......!
.
.
..............h
.
.
.
.
...$..........^
'''
place = [{ kind = "O_ROTA_180", column = 11, row = 4 }]
)"};
  // Has to stay below level, from which it is initialised.
  Play play = level.play({{global::practicaxd, kPracticeRun}});
};

TEST_F(Practice, ADeathBringsBackTheDiamondsCheckpointExactlyEveryTime) {
  play.run_until([&] { return play.has(O_DIAMANTE_PRACTICA); });
  EXPECT_EQ(play.the(O_DIAMANTE_PRACTICA).position, play.the(P_BALL).position);
  EXPECT_FALSE(play.has(O_DIAMANTE_XD));
  const std::string checkpoint = state();

  // Repeated deaths show that restoring does not drift or use up the checkpoint.
  for (int death = 0; death < 10; ++death) {
    die_and_come_back();
    ASSERT_EQ(state(), checkpoint);
  }
  // The turn made at the first gate, before the diamond, is part of the checkpoint.
  EXPECT_EQ(play.world().view().angle, 90);
  EXPECT_THAT(play.take_requests(), testing::IsEmpty());
}

TEST_F(Practice, TheStartCheckpointHoldsTheCompleteRoom) {
  const std::string start = state();
  // The hazard is put in the ball's way to force the death, and must itself be gone after the
  // return.
  play.place(O_ENE_01, kOnFloor);
  die_and_come_back();
  EXPECT_EQ(state(), start);
  EXPECT_TRUE(play.has(P_BALL) && play.has(O_FINAL_PRACTICA));
  EXPECT_FALSE(play.has(O_COL_25) || play.has(MONEDA_EXTRA) || play.has(O_FINAL_LEVEL_01));
}

TEST_F(Practice, OnlyItsOwnSongIsHeardAndADeathDoesNotBreakIt) {
  die_and_come_back();
  // The song's elapsed time equals the frames played, so it has run since the start without a
  // restart.
  EXPECT_EQ(play.world().sounds().voices()[index_of(sound::PRACTICA_XD)].elapsed, play.frame());
  EXPECT_FALSE(play.is_playing(sound::Super_Duper) || play.is_playing(sound::DEADTH));
}

TEST_F(Practice, ZTakesACheckpointWithAMarkerAtEachVehicle) {
  play.place(P_BALL, kInMidAir);
  play.key(Key::kZ);
  play.tick();
  const std::string checkpoint = state();
  // One marker for each of the two balls.
  EXPECT_EQ(play.count(O_DIAMANTE_PRACTICA), 2);
  play.place(O_ENE_01, kOnFloor);
  die_and_come_back();
  EXPECT_EQ(state(), checkpoint);
}

TEST_F(Practice, NoCheckpointHoldsADeath) {
  const std::string start = state();
  // In the very frame of the death, and then by key and by diamond while it stands.
  play.place(O_ENE_01, kOnFloor);
  play.type(Key::kZ);
  ASSERT_TRUE(play.died());
  // A diamond met while the death still stands must not take a checkpoint either.
  play.place(O_DIAMANTE_XD, {300, 100});
  play.type(Key::kZ);
  die_and_come_back();
  EXPECT_EQ(state(), start);
}

TEST_F(Practice, ANormalRunTakesNoCheckpointAndShowsNoDiamond) {
  // Replaces the practice game of the fixture by a normal run of the same level.
  play = level.play();
  play.type(Key::kZ);
  play.run_until([&] { return play.died(); });
  EXPECT_FALSE(play.has(O_DIAMANTE_PRACTICA));
  EXPECT_EQ(play.sprite_of(O_DIAMANTE_XD), "S_ROBOT_START");
}

}  // namespace
}  // namespace brinco::game
