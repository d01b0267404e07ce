/*
 * Shows that P_ANTIJUMP acts on the release and not on the press, in the air as well as on the
 * floor, and that a jump also resets its size.
 */
#include "ride.hpp"

namespace brinco::game {
namespace {

TEST(Bean, JumpsAtEveryReleaseAndNeverAtThePress) {
  Ride ride = Ride::on_floor(P_ANTIJUMP);
  ride.down();
  EXPECT_EQ(ride.rise(5), 0);
  ride.up();
  EXPECT_THAT(ride.moves(7), Are({-25, -21, -17, -13, -9, -5, -1}));
  for (int jump = 0; jump < 3; ++jump) {
    ride.tap();
    // The tap takes one frame and has already made the move of -25, so the six moves left are 21 +
    // 17 + 13 + 9 + 5 + 1 = 66.
    EXPECT_EQ(ride.rise(6), 66);
  }
}

TEST(Bean, GoesBackToNormalSizeWhenItJumps) {
  Ride ride = Ride::in_mid_air(P_ANTIJUMP);
  ride[global::scala] = kSmallSize;
  ride.meet(OT_SCALA_APLICA);
  ride.tap();
  // With the zone gone, the return to size 1 can only come from the jump.
  ride.world().destroy_all(OT_SCALA_APLICA);
  EXPECT_EQ(ride.vehicle().scale.x, 0.5);
  ride.tick();
  EXPECT_EQ(ride.vehicle().scale.x, 1);
}

TEST(Bean, PassesOverTheGravityPad) {
  Ride ride = Ride::on_floor(P_ANTIJUMP);
  ride.meet(O_PATH_ANTI_10);
  EXPECT_EQ(ride.rise(2), 0);
  EXPECT_EQ(ride[global::grav], kGravityDown);
  EXPECT_EQ(ride.sprite_of(O_PATH_ANTI_10), "O_PATH_ANTI_10");
}

}  // namespace
}  // namespace brinco::game
