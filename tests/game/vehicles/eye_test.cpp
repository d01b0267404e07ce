/*
 * Checks the shooting of P_OJO: each held frame sends a bullet from kMuzzle toward the pointer,
 * and the tests follow how far it flies, what it removes and where it ends.
 */
#include "ride.hpp"

namespace brinco::game {
namespace {

constexpr Vec2 kMuzzle{175, 240};

TEST(Eye, FiresOneBulletForEachHeldFrameAtWhereThePointerThenIs) {
  Ride ride = Ride::in_mid_air(P_OJO);
  // The offset (200, -150) is 250 long, so a bullet of speed 25 moves (20, -15) a frame. It has
  // made 11 moves by the end: one in the tap, nine in the hold and one in the last tick. Moving
  // the pointer must not bend its path.
  ride.point(kMuzzle + Vec2{400, -300} * 0.5);
  ride.tap();
  ride.point({800, 400});
  ride.hold(9);
  ride.tick();
  EXPECT_EQ(ride.count(P_BALL_P03), 10);
  EXPECT_NEAR(ride.the(P_BALL_P03).position.x, kMuzzle.x + 11 * 20, 1e-9);
  EXPECT_NEAR(ride.the(P_BALL_P03).position.y, kMuzzle.y - 11 * 15, 1e-9);
}

TEST(Eye, ShootsAwayOnlyTheCrackedHazardsAndItsBulletFliesOn) {
  Ride ride = Ride::in_mid_air(P_OJO);
  // With the level stopped the targets stay in line. In 21 frames the bullet covers 525 pixels and
  // reaches 700, beyond the last of them at 600.
  ride[global::velocidad] = kStopped;
  ride.place(O_ENE_19, {400, kMuzzle.y});
  ride.place(OP_04, {450, kMuzzle.y});
  ride.place(O_ENE_03, {500, kMuzzle.y});
  ride.place(O_ENE_26, {600, kMuzzle.y});
  ride.point({800, kMuzzle.y});
  ride.tap();
  ride.tick(20);
  EXPECT_FALSE(ride.has(O_ENE_19) || ride.has(O_ENE_26));
  EXPECT_TRUE(ride.has(OP_04) && ride.has(O_ENE_03) && ride.has(P_BALL_P03));
  EXPECT_EQ(ride.count(O_TEMA), 2);
}

TEST(Eye, LosesItsBulletsAtTheStopAndOutsideTheRoom) {
  // The last aim is the muzzle itself, an offset without a direction, and even that bullet has to
  // disappear.
  for (const Vec2 aim : {Vec2{800, 240}, {800, 0}, {800, 470}, {0, 240}, {175, 499}, kMuzzle}) {
    Ride ride = Ride::in_mid_air(P_OJO);
    ride.place(O_CONTROL_DE_BOTONES, {});
    ride.point(aim);
    ride.tap();
    ride.tick(30);
    EXPECT_FALSE(ride.has(P_BALL_P03)) << testing::PrintToString(aim);
  }
}

TEST(Eye, BecomesAHummingbirdAtRestWithNoParticle) {
  Ride ride = Ride::in_mid_air(P_OJO);
  ride.meet(O_PLAYER_C_13);
  ride.tick(2);
  EXPECT_EQ(ride.the(P_WAVE).position, (Vec2{250, 244}));
  EXPECT_FALSE(ride.has(O_PARTICULA_ELLIPSE));
}

}  // namespace
}  // namespace brinco::game
