/*
 * Checks P_TELEP, which knows two lanes 256 pixels apart and changes between them in a single
 * frame. The lanes are not fixed, since the push of an orb moves both. The remaining tests cover
 * what takes its button away or gives it back, and what changes its size.
 */
#include "ride.hpp"

namespace brinco::game {
namespace {

constexpr double kTopLane = 122;
constexpr double kBottomLane = 378;

TEST(Firefly, StartsOnTheTopLaneAndBlinksAcrossInTheFrameOfEachPress) {
  Ride ride = Ride::in_mid_air(P_TELEP, kGravityUp);
  ride.tick();
  EXPECT_EQ(ride.y(), kTopLane);
  for (const double lane : {kBottomLane, kTopLane}) {
    ride.down();
    ride.tick();
    EXPECT_EQ(ride.y(), lane);
    EXPECT_FALSE(ride.vehicle().slides);
    EXPECT_THAT(ride.moves(2), Are({0, 0}));
    ride.up();
    ride.tick();
  }
}

TEST(Firefly, KeepsAnOrbsPushAsAShiftOfBothLanes) {
  // The push is added to both lanes: ORBE_SALTO_30 makes 122 into 92 and 378 into 348. The ANTI
  // orbs turn the gravity too, so the first place is on the bottom lane, as in 378 - 3 = 375, and
  // the second on the top one, 122 - 3 = 119.
  for (const auto& [orb, first, second] : {std::tuple{ORBE_SALTO_30, 92, 348},
                                           {ORBE_SALTO_25, 97, 353},
                                           {ORBE_SALTO_50, 72, 328},
                                           {ORBE_CAIDA_50, 172, 428},
                                           {ORBE_ANTI_03, 375, 119},
                                           {ORBE_ANTI_30, 408, 152}}) {
    Ride ride = Ride::in_mid_air(P_TELEP);
    ride[global::grav] = kGravityUp;
    ride.place(orb, {kVehicleX, kTopLane});
    ride.tap();
    // The extra frames show that the push is applied once and does not build up.
    ride.tick(3);
    EXPECT_EQ(ride.y(), first) << name_of(orb);
    ride.tap();
    EXPECT_EQ(ride.y(), second) << name_of(orb);
  }
}

TEST(Firefly, IsDeafAfterTheHoldingOrbUntilAGravityPortal) {
  Ride ride = Ride::in_mid_air(P_TELEP);
  ride.place(ORBE_GRAV_02, {kVehicleX, kBottomLane});
  ride.tap();
  ride.tick();
  // This tap is ignored; otherwise the vehicle would have left the bottom lane before the portal
  // sends it up by 256.
  ride.tap();
  ride.meet(OT_GRAV_00);
  EXPECT_THAT(ride.moves(2), Are({0, kTopLane - kBottomLane}));
}

TEST(Firefly, ChangesSizeOnlyInASizeZone) {
  Ride ride = Ride::in_mid_air(P_TELEP);
  ride[global::scala] = kSmallSize;
  ride.tick();
  EXPECT_EQ(ride.vehicle().scale.x, 1);
  ride.meet(OT_SCALA_APLICA);
  ride.tick();
  EXPECT_EQ(ride.vehicle().scale.x, 0.5);
}

}  // namespace
}  // namespace brinco::game
