#include "ride.hpp"

namespace brinco::game {
namespace {

TEST(Saucer, HopsAtEveryPressFromASurfaceOrInTheAir) {
  for (auto [ride, sign] :
       {std::pair{Ride::on_floor(P_UFO), 1.0}, {Ride::on_ceiling(P_UFO), -1.0}}) {
    for (int hop = 0; hop < 3; ++hop) {
      ride.down();
      EXPECT_EQ(ride.rise(8), 64 * sign);
      ride.up();
      EXPECT_THAT(ride.moves(2), Are({sign, 3 * sign}));
    }
  }
}

TEST(Saucer, FliesOnThroughTheHoldingOrbAndTheReleaseTurnsGravityDown) {
  Ride ride = Ride::on_ceiling(P_UFO);
  ride.meet(ORBE_GRAV_02);
  ride.down();
  EXPECT_THAT(ride.moves(3), Are({15, 13, 11}));
  EXPECT_EQ(ride[global::grav], kGravityHeld);
  EXPECT_EQ(ride.sprite_of(P_UFO), "S_ANIUFO_1");
  EXPECT_NE(ride.vehicle().frame, 0) << "it plays its frames while nothing dresses it";
  ride.up();
  EXPECT_THAT(ride.moves(2), Are({13, 15}));
  EXPECT_EQ(ride.sprite_of(P_UFO), "S_UFO_1");
  EXPECT_EQ(ride.vehicle().frame, 0) << "a dressed saucer always shows its first frame";
}

}  // namespace
}  // namespace brinco::game
