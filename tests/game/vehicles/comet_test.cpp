/*
 * Checks P_METEOR, which moves 25 a frame while the button is held and stands still otherwise;
 * gravity picks the direction, and each release reverses it for the next dash.
 */
#include "ride.hpp"

namespace brinco::game {
namespace {

TEST(Comet, DashesUpAndDownByTurnsAndStopsAtEachRelease) {
  Ride ride = Ride::in_mid_air(P_METEOR);
  for (const double dash : {-25, 25, -25}) {
    // A new level speed in each round shows that the dash does not depend on it.
    ++ride[global::velocidad];
    ride.down();
    EXPECT_THAT(ride.moves(3), Are({dash, dash, dash}));
    ride.up();
    EXPECT_THAT(ride.moves(2), Are({0, 0}));
  }
}

TEST(Comet, IsSteeredByWhatChangesTheGravityButByNoPush) {
  // The first move is always -25, because the object acts only afterwards. The jump orb's push is
  // ignored, so the release turns gravity up as usual. The next two turn gravity during the dash,
  // which reverses it to 25, and the release then turns it down again. The last leaves the dash
  // alone until the release.
  for (const auto& [object, dash, after_release] : {std::tuple{ORBE_SALTO_50, -25.0, kGravityUp},
                                                    {ORBE_ANTI_03, 25.0, kGravityDown},
                                                    {OT_GRAV_01, 25.0, kGravityDown},
                                                    {ORBE_GRAV_02, -25.0, kGravityDown}}) {
    Ride ride = Ride::in_mid_air(P_METEOR);
    ride.meet(object);
    ride.down();
    EXPECT_THAT(ride.moves(3), Are({-25, dash, dash})) << name_of(object);
    ride.up();
    EXPECT_THAT(ride.moves(1), Are({0})) << name_of(object);
    EXPECT_EQ(ride[global::grav], after_release) << name_of(object);
  }
}

TEST(Comet, StandsStillUnderAHeldGravityUntilItsRelease) {
  Ride ride = Ride::in_mid_air(P_METEOR, kGravityHeld);
  ride.hold(3);
  ride.tick();
  EXPECT_EQ(ride.y(), kInMidAir.y);
  EXPECT_EQ(ride[global::grav], kGravityDown);
  ride.down();
  EXPECT_THAT(ride.moves(1), Are({-25}));
}

TEST(Comet, DiesWhenItDashesIntoTheFloor) {
  Ride ride = Ride::in_mid_air(P_METEOR, kGravityUp);
  ride.lay_floor();
  ride.down();
  EXPECT_EQ(ride.run_until([&] { return ride.died(); }), 8);
}

TEST(Comet, RepeatsItsDirectionAsAPairBecauseEachTurnsTheGravity) {
  Ride ride = Ride::in_mid_air(P_METEOR);
  ride.meet(O_DOBLE_CREA);
  ride.tick();
  for (int dash = 0; dash < 2; ++dash) {
    ride.tap();
    ride.tick();
  }
  // Two comets turn the gravity twice at each release, which cancels out, so both dashes go up by
  // 25. A single one would be back where it started.
  EXPECT_EQ(ride.y(), kInMidAir.y - 50);
}

}  // namespace
}  // namespace brinco::game
