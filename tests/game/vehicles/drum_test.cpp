/*
 * Checks P_BEAT, which jumps from a surface and dives at a press in the air, with a pull of 5 a
 * frame.
 */
#include "game/common/vehicle_table.hpp"
#include "ride.hpp"

namespace brinco::game {
namespace {

TEST(Drum, JumpsFromASurfaceAndDivesAtEveryPressInTheAir) {
  // The pair is taken by value because the elements of an initializer list are const and the ride
  // has to be played.
  for (auto [ride, sign] :
       {std::pair{Ride::on_floor(P_BEAT), 1.0}, {Ride::on_ceiling(P_BEAT), -1.0}}) {
    ride.down();
    // The moves shrink from 35 to 5 in steps of 5, which makes 140, and the eighth is 0. A dive
    // then sets the speed afresh, so a second one drops from 50 back to 45.
    EXPECT_EQ(ride.rise(7), 140 * sign);
    ride.up();
    EXPECT_EQ(ride.rise(1), 0);
    ride.down();
    EXPECT_THAT(ride.moves(1), Are({45 * sign}));
    ride.up();
    EXPECT_THAT(ride.moves(1), Are({50 * sign}));
    ride.down();
    EXPECT_THAT(ride.moves(1), Are({45 * sign}));
  }
}

TEST(Drum, HasNoPullUntilItHasLeftTheSurfaceItWasMadeOn) {
  Ride ride;
  ride.lay_floor();
  ride.place(P_BEAT, kOnFloor);
  ride.down();
  EXPECT_THAT(ride.moves(2), Are({-40, -35}));
}

TEST(Drum, StopsShortOfTheGroundAfterADiveAndRestsOnItsFirstFrame) {
  Ride ride;
  ride.lay_floor();
  ride.place(P_BEAT, kOnFloor - Vec2{0, 20});
  ride.down();
  // A full dive does not fit into the gap of 20, so it is cut to 4 and the fall begins again from
  // rest. After 5 and 10 only 1 is left, which replaces the 15 that would follow.
  EXPECT_THAT(ride.moves(5), Are({4, 5, 10, 1, 0}));
  EXPECT_EQ(ride.vehicle().frame, 0);
}

TEST(Drum, FiresAnOrbOnceWithTheButtonAlreadyHeld) {
  Ride ride = Ride::on_floor(P_BEAT);
  ride.down();
  ride.tick(7);
  ride.meet(ORBE_ANTI_03);
  ride.tick();
  EXPECT_EQ(ride.vehicle().speed.y, -3);
  ride.tick(3);
  // A second firing under the held button would have turned gravity back down.
  EXPECT_EQ(ride[global::grav], kGravityUp);
}

TEST(Drum, IgnoresThePressWhileAnOrbHoldsTheGravity) {
  Ride ride = Ride::in_mid_air(P_BEAT);
  ride.tick();
  ride[global::grav] = kGravityHeld;
  ride.down();
  // The fall just goes on from 5 to 10 and 15; a dive would have shown as 45.
  EXPECT_THAT(ride.moves(2), Are({10, 15}));
}

TEST(Drum, LeavesNoParticleAtTheSpidersPortal) {
  for (const KindId successor : {P_SPIDER, P_BALL}) {
    Ride ride = Ride::in_mid_air(P_BEAT);
    ride.meet(vehicle_row(successor).portal);
    ride.tick();
    EXPECT_EQ(ride.vehicle().kind, successor);
    EXPECT_EQ(ride.has(O_PARTICULA_ELLIPSE), successor != P_SPIDER);
  }
}

}  // namespace
}  // namespace brinco::game
