/*
 * Drives P_BALL with scripted presses and compares its place and speed with worked arithmetic. A
 * jump opens with a move of -28.6, the pull adds 4.4 in each frame after that, and a press in the
 * air starts no jump. The wall test is a sweep instead, with a fresh run for each pairing of speed
 * and jump frame.
 */
#include "game/levels/masonry.hpp"
#include "ride.hpp"

namespace brinco::game {
namespace {

TEST(Ball, JumpsItsHeightInSevenFramesAndHopsEveryFourteenWhileHeld) {
  Play play = Ride::on_floor(P_BALL);
  play.down();
  for (int hop = 0; hop < 5; ++hop) {
    play.tick(7);
    // The seven moves run from -28.6 to -2.2 in steps of 4.4 and sum to -107.8; the next seven
    // mirror them. Steps of 4.4 are not exact in binary, hence the tolerance.
    EXPECT_NEAR(play.the(P_BALL).position.y, kOnFloor.y - 107.8, 1e-9);
    play.tick(7);
    EXPECT_NEAR(play.the(P_BALL).position.y, kOnFloor.y, 1e-9);
  }
}

TEST(Ball, ForgetsAPressInTheAir) {
  Play play = Ride::on_floor(P_BALL);
  play.tap();
  play.tick(10);
  // This press falls in frame 12, two before the landing. If it were remembered, a second jump
  // would have the ball in the air in frame 18.
  play.tap();
  play.tick(6);
  EXPECT_NEAR(play.the(P_BALL).position.y, kOnFloor.y, 1e-9);
}

TEST(Ball, RollsOverTheSeamsBetweenBlocksOnEitherSide) {
  for (const auto& [gravity, blocks_y] : {std::pair{kGravityDown, 302.0}, {kGravityUp, 198.0}}) {
    Play play;
    play[global::grav] = gravity;
    play.lay_blocks({kVehicleX, blocks_y}, 30);
    play.place(P_BALL, kInMidAir);
    play.tick(80);
    EXPECT_NEAR(std::abs(play.the(P_BALL).position.y - blocks_y), 49, 1e-9);

    // The jump works only from a surface, so it also shows that the ball still counts as standing
    // after the seams.
    play.tap();
    EXPECT_NEAR(play.the(P_BALL).speed.y, gravity == kGravityDown ? -28.6 : 28.6, 1e-9);
  }
}

TEST(Ball, DiesOnAGuardedWallAtEveryJumpTimingAndSpeed) {
  std::set<Cell> cells;
  for (int row = 0; row < kGridRows; ++row) cells.insert({20, row});
  const std::vector<Placement> wall = lay_blocks(cells);

  for (int speed = 0; speed <= 6; ++speed) {
    // The latest jump, in frame 74, still has 16 of the 90 frames left, enough for a whole jump of
    // 14.
    for (int wait = 0; wait < 75; ++wait) {
      Play play = Ride::on_floor(P_BALL);
      play[global::velocidad] = speed;
      for (const Placement& block : wall) play.world().place(block);
      for (const Placement& guard : wall_guards(test_content(), wall)) play.world().place(guard);
      for (int frame = 0; frame < 90 && !play.died(); ++frame) {
        frame == wait ? play.tap() : play.tick();
      }
      EXPECT_TRUE(play.died()) << "speed " << speed << ", jump in frame " << wait;
    }
  }
}

TEST(Ball, HangsFromTheHoldingOrbUntilTheReleaseAndThenFallsDownward) {
  Play play;
  play[global::grav] = kGravityUp;
  play.place(P_BALL, kInMidAir);
  play.place(ORBE_GRAV_02, kInMidAir);
  play.down();
  play.tick();
  const Vec2 held_at = play.the(P_BALL).position;
  play.tick(10);
  EXPECT_EQ(play.the(P_BALL).position, held_at);

  // Gravity was up before the orb, so the release has to turn it down and not give back the old
  // value. One frame of pull from rest makes 4.4.
  play.up();
  play.tick();
  EXPECT_EQ(play[global::grav], kGravityDown);
  EXPECT_DOUBLE_EQ(play.the(P_BALL).speed.y, 4.4);
}

TEST(Ball, LeavesARingStandingAndTakesItsSizeAFrameLater) {
  Play play;
  play.place(P_BALL, kInMidAir);
  play.place(OT_SCALA_01, kInMidAir + Vec2{30, 0});
  play.tick();
  EXPECT_EQ(play.the(P_BALL).scale.x, 0.5);
  play.tick();
  EXPECT_EQ(play.the(P_BALL).scale.x, 0.25);
  EXPECT_EQ(play.sprite_of(OT_SCALA_01), "B_PORTAL");
  EXPECT_EQ(play.count(O_PARTICULA_ELLIPSE), 2);
  EXPECT_FALSE(play.has(ORBE_AMARILLO));
}

}  // namespace
}  // namespace brinco::game
