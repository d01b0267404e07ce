/*
 * Measures the moves of P_JETPACK frame by frame: a held button keeps it at a steady climb, a pull
 * of 4 a frame takes over at the release, and ceilings, orbs and pads are tried against that.
 */
#include "ride.hpp"

namespace brinco::game {
namespace {

TEST(Axolotl, ClimbsSteadilyWhileHeldAndThenFallsWithoutLimit) {
  Ride ride = Ride::on_floor(P_JETPACK);
  ride.down();
  EXPECT_THAT(ride.moves(3), Are({-20, -16, -16}));
  ride.world().destroy_all(O_PISO_31);
  ride.up();
  EXPECT_THAT(ride.moves(5), Are({-12, -8, -4, 0, 4}));
  // The last move was 4, so eighteen more frames bring it to 76 and the one after to 80.
  ride.tick(18);
  EXPECT_THAT(ride.moves(1), Are({80}));
}

TEST(Axolotl, DiesOnACeilingUnlessGravityIsUp) {
  for (const int gravity : {kGravityDown, kGravityUp}) {
    Ride ride = Ride::in_mid_air(P_JETPACK, gravity);
    ride.lay_ceiling(20);
    ride.hold(6);
    ASSERT_EQ(ride.died(), gravity == kGravityDown);
    if (gravity == kGravityUp) {
      EXPECT_EQ(ride.y(), kInMidAir.y - 20);
    }
  }
}

TEST(Axolotl, TakesAnOrbsPushOnlyIfTheButtonIsUpAgainAtOnce) {
  // The orb pushes at -30 and the pull makes that -26, but a button still held cuts it back to the
  // climbing speed of -16.
  for (const auto& [stays_down, move] : {std::pair{false, -26.0}, {true, -16.0}}) {
    Ride ride = Ride::in_mid_air(P_JETPACK);
    ride.meet(ORBE_SALTO_30);
    ride.tap();
    if (stays_down) ride.down();
    EXPECT_THAT(ride.moves(1), Are({move}));
  }
}

TEST(Axolotl, AnswersTheGravityPad) {
  Ride ride = Ride::on_floor(P_JETPACK);
  ride.meet(O_PATH_ANTI_10);
  EXPECT_THAT(ride.moves(2), Are({0, -10}));
  EXPECT_EQ(ride[global::grav], kGravityUp);
}

}  // namespace
}  // namespace brinco::game
