#include "ride.hpp"

namespace brinco::game {
namespace {

TEST(Star, StepsToThePointersHeightWhileTheButtonIsHeld) {
  Ride ride = Ride::in_mid_air(P_ESTRELLA);
  ride.point({800, kInMidAir.y - 100});
  ride.down();
  EXPECT_THAT(ride.moves(4), Are({-40, -40, -20, 0}));
  ride.point({0, 400});
  ride.tap();
  EXPECT_THAT(ride.moves(2), Are({0, 0}));
  EXPECT_EQ(ride.vehicle().position, (Vec2{kVehicleX, 190}));
}

TEST(Star, IsDrawnBackToItsPlace) {
  Ride ride;
  ride.place(P_ESTRELLA, {200, 250});
  ride.point({0, 250});
  ride.down();
  for (const double x : {240, 250, 250}) {
    ride.tick();
    EXPECT_EQ(ride.vehicle().position.x, x);
  }
}

TEST(Star, StopsAWholeStepShortOfASolid) {
  Ride ride = Ride::in_mid_air(P_ESTRELLA);
  ride.lay_floor();
  ride.point({0, 490});
  ride.down();
  EXPECT_THAT(ride.moves(6), Are({40, 40, 40, 40, 0, 0}));
}

TEST(Star, KeepsAnOrbsPushBesideItsSteps) {
  Ride ride = Ride::in_mid_air(P_ESTRELLA);
  ride.point(kInMidAir);
  ride.meet(ORBE_SALTO_50);
  ride.tap();
  EXPECT_THAT(ride.moves(2), Are({-50, -50}));
  ride.down();
  EXPECT_THAT(ride.moves(2), Are({40 - 50, 40 - 50}));
}

}  // namespace
}  // namespace brinco::game
