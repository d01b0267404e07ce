/*
 * Checks P_VOIDER, which at a press on a surface passes through it to the other side and reverses
 * gravity, but does nothing in the air.
 */
#include "ride.hpp"

namespace brinco::game {
namespace {

TEST(Ghost, CrossesARowOfBlocksToItsFarFaceAndBackOnceForEachPress) {
  Ride ride = Ride::on_ceiling(P_VOIDER);
  const double below = ride.y();
  ride.down();
  // The zeros under the held button show that one press makes one crossing.
  EXPECT_THAT(ride.moves(4), Are({-98, 0, 0, 0}));
  EXPECT_EQ(ride[global::grav], kGravityDown);
  EXPECT_EQ(ride.the(RAYO).position.y, below);

  ride.up();
  ride.tick();
  ride.tap();
  EXPECT_EQ(ride.y(), below);
  EXPECT_EQ(ride.sprite_of(P_VOIDER), "S_VOIDER_02_1");
}

TEST(Ghost, CrossesAHundredPixelsAtSmallSizeTooAndFallsBackFromRest) {
  Ride ride = Ride::in_mid_air(P_VOIDER);
  ride[global::scala] = kSmallSize;
  ride.lay_blocks({kVehicleX, 325}, 20, OP_10);
  ride.tick(10);
  ride.down();
  // The crossing leaves it 100 pixels further on with no speed, and the reversed pull of 4 draws
  // it back at once: 100 - 4, then -8.
  EXPECT_THAT(ride.moves(2), Are({100 - 4, -8}));
  EXPECT_EQ(ride.vehicle().scale.x, 0.5);
}

TEST(Ghost, IgnoresAPressInTheAir) {
  Ride ride = Ride::in_mid_air(P_VOIDER);
  ride.down();
  EXPECT_THAT(ride.moves(3), Are({4, 8, 12}));
}

TEST(Ghost, DiesWhereItsCrossingEndsInSomethingSolid) {
  Ride ride = Ride::on_floor(P_VOIDER);
  // The floor is too deep to cross, so the ghost ends up inside it.
  ride.tap();
  EXPECT_TRUE(ride.died());
}

}  // namespace
}  // namespace brinco::game
