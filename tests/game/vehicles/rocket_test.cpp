#include "ride.hpp"

namespace brinco::game {
namespace {

TEST(Rocket, ClimbsEverFasterWhileHeldAndIsPulledBackAtOnce) {
  for (auto [ride, sign] :
       {std::pair{Ride::on_floor(P_NAVE), 1.0}, {Ride::on_ceiling(P_NAVE), -1.0}}) {
    ride.down();
    EXPECT_THAT(ride.moves(2), Are({-1.5 * sign, -3 * sign}));
    ride.tick(17);
    EXPECT_EQ(ride.rise(1), 30 * sign);
    ride.up();
    EXPECT_EQ(ride.rise(1), 28.5 * sign);
  }
}

TEST(Rocket, FallsNoFasterThanItsLimitAndTakesTenFramesToStop) {
  for (const auto& [gravity, sign] : {std::pair{kGravityDown, 1.0}, {kGravityUp, -1.0}}) {
    Ride ride = Ride::in_mid_air(P_NAVE, gravity);
    EXPECT_EQ(ride.rise(1), 0);
    ride.tick(9);
    EXPECT_THAT(ride.moves(3), Are({15 * sign, 16.5 * sign, 16.5 * sign}));
    ride.down();
    ride.tick(8);
    EXPECT_THAT(ride.moves(3), Are({1.5 * sign, 0, -1.5 * sign}));
  }
}

TEST(Rocket, IsSlammedNoFasterThanItsFallLimit) {
  for (const auto& [gravity, sign] : {std::pair{kGravityDown, 1.0}, {kGravityUp, -1.0}}) {
    Ride ride = Ride::in_mid_air(P_NAVE, gravity);
    ride.tick();
    ride.meet(ORBE_CAIDA_50);
    ride.tap();
    EXPECT_EQ(ride.vehicle().speed.y, 15 * sign);
    EXPECT_THAT(ride.moves(1), Are({16.5 * sign}));
  }
}

TEST(Rocket, LeavesAGravityRingStandingAndTurnsOverAFrameLater) {
  Ride ride = Ride::in_mid_air(P_NAVE);
  ride.tick(11);
  // The ring stays under the rocket for as long as the test looks.
  ride[global::velocidad] = kStopped;
  ride.meet(OT_GRAV_01);
  ride.tick();
  EXPECT_EQ(ride.sprite_of(OT_GRAV_01), "B_PORTAL");
  EXPECT_EQ(ride.sprite_of(P_NAVE), "S_NAVE_1");
  EXPECT_THAT(ride.moves(2), Are({15, 13.5}));
  EXPECT_EQ(ride.sprite_of(P_NAVE), "S_ANTINAVE_1");
  // It answers in every frame of the touch, and is never spent.
  EXPECT_EQ(ride.count(O_PARTICULA_ELLIPSE), 3);
  EXPECT_FALSE(ride.has(ORBE_AMARILLO));
}

TEST(Rocket, GoesOnClimbingAfterTheHoldingOrb) {
  Ride ride = Ride::in_mid_air(P_NAVE);
  ride.meet(ORBE_GRAV_02);
  ride.tap();
  EXPECT_THAT(ride.moves(3), Are({-3, -4.5, -6}));
}

TEST(Rocket, LeavesAFlashButNoBackdrop) {
  Ride ride = Ride::in_mid_air(P_NAVE);
  ride.meet(O_DOBLE_ELIMINA);
  ride.tick();
  EXPECT_TRUE(ride.has(RAYO));
  EXPECT_FALSE(ride.has(O_TEMA));
}

}  // namespace
}  // namespace brinco::game
