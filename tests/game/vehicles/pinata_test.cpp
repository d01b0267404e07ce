#include "ride.hpp"

namespace brinco::game {
namespace {

TEST(Pinata, JumpsByTheBandOfItsChargeFromFloorAndCeiling) {
  struct Case {
    int held;
    Colour colour;
    int rising_frames;
    double height;
  };
  for (const Case& c : {Case{1, 0xFFFFFF, 6, 61.5},
                        {14, 0xFFFFFF, 6, 61.5},
                        {15, 0x0000FF, 8, 114},
                        {29, 0x0000FF, 8, 114},
                        {30, 0x000040, 12, 237},
                        {45, 0x000040, 12, 237}}) {
    SCOPED_TRACE(c.held);
    for (auto [ride, sign] :
         {std::pair{Ride::on_floor(P_BOMB), 1.0}, {Ride::on_ceiling(P_BOMB), -1.0}}) {
      ride.hold(c.held);
      EXPECT_EQ(ride.vehicle().blend, c.colour);
      EXPECT_EQ(ride.rise(c.rising_frames), c.height * sign);
      EXPECT_EQ(ride.vehicle().blend, kWhite);
    }
  }
}

TEST(Pinata, BurstsAfterFortySixHeldFramesThoughItIsReleased) {
  Ride ride = Ride::on_floor(P_BOMB);
  ride.hold(46);
  EXPECT_FALSE(ride.died());
  ride.tick();
  EXPECT_TRUE(ride.died());
  EXPECT_EQ(ride[global::bomb], 0);
}

TEST(Pinata, KeepsAChargeThatIsReleasedInTheAir) {
  Ride ride;
  ride.lay_floor();
  ride.place(P_BOMB, {kVehicleX, 100});
  ride.hold(10);
  ride.tick(10);
  ride.hold(10);
  EXPECT_EQ(ride.rise(8), 114);
}

TEST(Pinata, SharesItsChargeWithItsDouble) {
  Ride ride = Ride::on_floor(P_BOMB);
  ride.meet(O_DOBLE_CREA);
  ride.tick();
  ride.hold(8);
  EXPECT_EQ(ride[global::bomb], 32);
  ride.tick();
  // The first spends the charge, and the second has yet to be given a pull.
  EXPECT_THAT(ride.speeds_of(P_BOMB), Are({-26.5, -22.5}));
}

TEST(Pinata, JumpsAgainstThePullItHadWhileAnOrbHoldsTheGravity) {
  Ride ride = Ride::on_ceiling(P_BOMB);
  ride[global::grav] = kGravityHeld;
  ride.tap();
  EXPECT_THAT(ride.moves(2), Are({19, 15.5}));
}

}  // namespace
}  // namespace brinco::game
