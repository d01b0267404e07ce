#include "ride.hpp"

namespace brinco::game {
namespace {

TEST(Robot, FliesFromASurfaceUntilTheReleaseAndThenCoasts) {
  for (auto [ride, sign, family] : {std::tuple{Ride::on_floor(P_ROBOT), 1.0, "S_ROBOT"},
                                    {Ride::on_ceiling(P_ROBOT), -1.0, "S_ANTIROBOT"}}) {
    ride.down();
    EXPECT_THAT(ride.moves(1), Are({-15.8 * sign}));
    EXPECT_EQ(ride.sprite_of(P_VUELA), family + std::string("_VUELA_1"));
    EXPECT_THAT(ride.moves(2), Are({-15.8 * sign, -15.8 * sign}));
    ride.up();
    EXPECT_THAT(ride.moves(1), Are({-11.6 * sign}));
    EXPECT_EQ(ride.sprite_of(P_ROBOT), family + std::string("_1"));
    EXPECT_THAT(ride.moves(3), Are({-7.4 * sign, -3.2 * sign, sign}));
    EXPECT_FALSE(ride.has(RAYO));
  }
}

TEST(Robot, HeldInTheAirTakesOffOnlyOnceItHasLanded) {
  Ride ride;
  ride.lay_floor();
  ride.place(P_ROBOT, kOnFloor - Vec2{0, 20});
  ride.down();
  EXPECT_THAT(ride.moves(4), Are({4.2, 8.4, 7, -15.8}));
}

TEST(Robot, KeepsItsPullInFlightWhenGravityTurnsAndDiesOnTheFarSide) {
  for (auto [ride, ring, sign, family] :
       {std::tuple{Ride::on_floor(P_ROBOT), OT_GRAV_01, 1.0, "S_ANTIROBOT_VUELA_1"},
        {Ride::on_ceiling(P_ROBOT), OT_GRAV_00, -1.0, "S_ROBOT_VUELA_1"}}) {
    ride.down();
    ride.tick(5);
    ride.meet(ring);
    EXPECT_THAT(ride.moves(3), Are({-15.8 * sign, 24.2 * sign, 24.2 * sign}));
    EXPECT_EQ(ride.sprite_of(P_VUELA), family);
    ride.tick(2);
    EXPECT_TRUE(ride.died());
  }
}

TEST(Robot, IgnoresAPadInFlightAndItsDoubleFliesWithoutPull) {
  Ride ride = Ride::on_floor(P_ROBOT);
  ride.down();
  ride.tick();
  ride.meet(O_PATH_SALTO_50);
  ride.meet(O_DOBLE_CREA);
  ride.tick(2);
  EXPECT_THAT(ride.speeds_of(P_VUELA), Are({-15.8, -20}));
  ride.up();
  ride.tick();
  EXPECT_EQ(ride.count(P_ROBOT), 2);
}

TEST(Robot, CoastsAndShowsUprightWhileAnOrbHoldsTheGravity) {
  Ride ride = Ride::on_ceiling(P_ROBOT);
  ride.meet(ORBE_GRAV_02);
  ride.down();
  EXPECT_THAT(ride.moves(4), Are({15.8, 11.6, 7.4, 3.2}));
  ride.up();
  ride.tick();
  EXPECT_EQ(ride.sprite_of(P_ROBOT), "S_ROBOT_1");
}

}  // namespace
}  // namespace brinco::game
