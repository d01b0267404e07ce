/*
 * Checks P_WAVE, which moves at a constant speed, against gravity while the button is held and
 * with it otherwise. The level's speed sets how fast, but only once a press or release has taken
 * it up. Orbs, pads and portals can override the direction, and the later tests fix how long that
 * lasts.
 */
#include "ride.hpp"

namespace brinco::game {
namespace {

TEST(Hummingbird, ClimbsAndDivesByItsOwnLadder) {
  constexpr std::array kLadder{10.0, 15.0, 18.0, 21.0, 24.0, 27.0, 30.0};
  for (int speed = 0; speed <= 6; ++speed) {
    for (const auto& [gravity, sign] : {std::pair{kGravityDown, 1.0}, {kGravityUp, -1.0}}) {
      const double dive = kLadder.at(speed) * sign;
      Ride ride = Ride::in_mid_air(P_WAVE, gravity);
      ride[global::velocidad] = speed;
      // The level's speed is set after the vehicle is made, so this move is still the 15 it began
      // with, even where the ladder says 10 or 30.
      EXPECT_THAT(ride.moves(1), Are({15 * sign})) << "it keeps the speed it set out with";
      ride.down();
      EXPECT_THAT(ride.moves(2), Are({-dive, -dive}));
      EXPECT_EQ(ride.sprite_of(P_WAVE), sign > 0 ? "S_ANTIWAVE" : "S_WAVE");
      ride.up();
      EXPECT_THAT(ride.moves(2), Are({dive, dive}));
      EXPECT_EQ(ride.sprite_of(P_WAVE), sign > 0 ? "S_WAVE" : "S_ANTIWAVE");
    }
  }
}

TEST(Hummingbird, ComesOutOfItsPortalAtRestAndSafeOnTheFloor) {
  Ride ride = Ride::on_floor(P_BALL);
  ride.meet(O_PLAYER_C_13);
  EXPECT_THAT(ride.moves(4), Are({0, 0, 0, 0}));
  EXPECT_EQ(ride.vehicle().kind, P_WAVE);
}

TEST(Hummingbird, LandsOnTheFloorAndHoversWhereItsReachFellShort) {
  Ride ride;
  ride.lay_floor();
  ride.place(P_WAVE, kOnFloor - Vec2{0, 29});
  // After 15 of the 29 pixels another 15 no longer fits, so it goes 10 and then hovers 4 above the
  // floor.
  EXPECT_THAT(ride.moves(4), Are({15, 10, 0, 0}));
}

TEST(Hummingbird, KeepsAPushUntilTheRelease) {
  for (const auto& [object, pushed, released] : {std::tuple{ORBE_SALTO_50, -50.0, 15.0},
                                                 {ORBE_ANTI_30, 30.0, -15.0},
                                                 {ORBE_GRAV_02, -15.0, -15.0},
                                                 {O_PATH_ANTI_10, -10.0, -15.0}}) {
    Ride ride = Ride::in_mid_air(P_WAVE);
    // The first climbing move of -15 carries the vehicle exactly to the object.
    ride.place(object, kInMidAir - Vec2{0, 15});
    ride.down();
    EXPECT_THAT(ride.moves(3), Are({-15, pushed, pushed})) << name_of(object);
    ride.up();
    // The release brings back the normal dive under whatever gravity the object has left: 15 where
    // it is still down, -15 where it has been turned up.
    EXPECT_THAT(ride.moves(1), Are({released})) << name_of(object);
  }
}

TEST(Hummingbird, IsTurnedByAGravityPortalAsIfTheButtonWereUp) {
  Ride ride = Ride::in_mid_air(P_WAVE);
  ride.meet(OT_GRAV_01);
  EXPECT_THAT(ride.moves(2), Are({15, -15}));
  EXPECT_FALSE(ride.has(OT_GRAV_01));

  ride.down();
  ride.meet(OT_GRAV_00);
  // Gravity is up here, so the held button first gives 15. The portal then turns gravity down,
  // where a held button would mean -15, but the move stays at 15 as for a released one.
  EXPECT_THAT(ride.moves(2), Are({15, 15}));
}

}  // namespace
}  // namespace brinco::game
