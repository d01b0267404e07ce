#include "ride.hpp"

namespace brinco::game {
namespace {

TEST(Quetzal, JumpsWithoutGlidingWhileTheFirstPressIsHeld) {
  Ride ride = Ride::on_floor(P_QEL);
  ride.down();
  EXPECT_EQ(ride.rise(9), 180);
  EXPECT_THAT(ride.moves(3), Are({0, 4, 8}));
}

TEST(Quetzal, GlidesFromAPressInTheAirUntilTheReleaseWhateverPushesIt) {
  Ride ride = Ride::on_floor(P_QEL);
  ride.tap();
  ride.tick(3);
  ride.down();
  EXPECT_THAT(ride.moves(2), Are({5.5, 5.5}));
  ride.meet(O_PATH_SALTO_50);
  EXPECT_THAT(ride.moves(2), Are({5.5, 5.5}));
  EXPECT_FALSE(ride.has(O_PATH_SALTO_50));
  ride.up();
  EXPECT_THAT(ride.moves(2), Are({9.5, 13.5}));
}

TEST(Quetzal, GlidesMoreSlowlyBeforeItHasItsPull) {
  Ride ride = Ride::in_mid_air(P_QEL);
  ride.down();
  EXPECT_THAT(ride.moves(3), Are({1.5, 1.5, 1.5}));
}

TEST(Quetzal, RestsStillAndGlidesOffAnEdgeWhileHeld) {
  Ride ride = Ride::in_mid_air(P_QEL);
  ride.lay_blocks(kInMidAir + Vec2{0, 60}, 4);
  ride.tick();
  ride.down();
  ride.tick(6);
  EXPECT_EQ(ride.rise(1), 0);
  EXPECT_EQ(ride.vehicle().frame, 0);
  ride.tick(10);
  EXPECT_THAT(ride.moves(2), Are({5.5, 5.5}));
  EXPECT_GT(ride.vehicle().frame, 0);
}

TEST(Quetzal, StopsGlidingWhenItsDoubleIsMade) {
  Ride ride = Ride::in_mid_air(P_QEL);
  ride.tick();
  ride.down();
  ride.meet(O_DOBLE_CREA);
  EXPECT_THAT(ride.moves(2), Are({5.5, 9.5}));
}

}  // namespace
}  // namespace brinco::game
