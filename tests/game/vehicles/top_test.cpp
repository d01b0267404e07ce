#include "ride.hpp"

namespace brinco::game {
namespace {

TEST(Top, FlipsFromEitherSurfaceAndLeavesItInTheSameFrame) {
  for (auto [ride, sign, look] :
       {std::tuple{Ride::on_floor(P_GRAVITY), -1.0, "S_ANTIBALL_GRAVITY_1"},
        {Ride::on_ceiling(P_GRAVITY), 1.0, "S_BALL_GRAVITY_1"}}) {
    ride.down();
    EXPECT_THAT(ride.moves(3), Are({5.2 * sign, 9.4 * sign, 13.6 * sign}));
    EXPECT_EQ(ride.sprite_of(P_GRAVITY), look);
  }
}

TEST(Top, FlipsOnceForEachHoldAndKeepsAHoldBegunInTheAirForTheLanding) {
  Ride ride = Ride::on_floor(P_GRAVITY);
  ride.lay_ceiling(100);
  ride.down();
  ride.tick(15);
  EXPECT_EQ(ride[global::grav], kGravityUp);

  ride.up();
  ride.tick();
  ride.tap();
  ride.tick();
  ride.down();
  ride.run_until([&] { return ride.vehicle().speed.y == 0; });
  EXPECT_EQ(ride[global::grav], kGravityDown);
  ride.tick();
  EXPECT_EQ(ride[global::grav], kGravityUp);
}

TEST(Top, IsArmedByItsPortalWhileTheButtonIsHeld) {
  Ride ride = Ride::on_floor(P_VOIDER);
  ride[global::saltitos] = 0;
  ride.meet(O_PLAYER_C_12);
  ride.tick();
  ride.tap();
  EXPECT_EQ(ride[global::grav], kGravityUp);
}

TEST(Top, FallsOnThroughTheHoldingOrbAndNoReleaseEndsIt) {
  Ride ride = Ride::in_mid_air(P_GRAVITY, kGravityUp);
  ride.meet(ORBE_GRAV_02);
  ride.tap();
  EXPECT_THAT(ride.moves(2), Are({-8.4, -12.6}));
  EXPECT_EQ(ride[global::grav], kGravityHeld);
  EXPECT_EQ(ride.sprite_of(P_GRAVITY), "S_BALL_GRAVITY_1");
}

}  // namespace
}  // namespace brinco::game
