/*
 * Follows P_FLYNG, whose press reverses the pull and leaves its speed alone, so that it swings
 * round gradually. The tests build on that order: the press turns the gravity first, and surfaces
 * and orbs then meet a vehicle that may still be moving the old way. The last two cover what it
 * becomes at a portal and how a theme trigger changes the glow.
 */
#include "ride.hpp"

namespace brinco::game {
namespace {

TEST(Butterfly, TakesItsPullFromTheLevelsLastSpeed) {
  for (int speed = 0; speed <= 6; ++speed) {
    Ride ride = Ride::in_mid_air(P_FLYNG);
    const double pull = 2 + 0.4 * speed;
    ride[global::velocidad] = speed;
    EXPECT_THAT(ride.moves(1), Are({pull}));
    // Stopping must not change the pull, and a press while stopped does not reverse it: at speed 3
    // the moves are 3.2 and then 6.4.
    ride[global::velocidad] = kStopped;
    ride.down();
    EXPECT_THAT(ride.moves(1), Are({2 * pull}));
  }
}

TEST(Butterfly, SwingsRoundAtAPressAndTurnsOverAFrameLater) {
  Ride ride = Ride::in_mid_air(P_FLYNG);
  ride.vehicle().speed.y = 10;
  ride.down();
  // The press already counts in this frame, 10 - 2.4 = 7.6, while the sprite still shows the old
  // side.
  EXPECT_THAT(ride.moves(1), Are({7.6}));
  EXPECT_EQ(ride.sprite_of(P_FLYNG), "S_PLAYER_05_1_ANTI");
  EXPECT_THAT(ride.moves(4), Are({5.2, 2.8, 0.4, -2}));
  EXPECT_EQ(ride.sprite_of(P_FLYNG), "S_PLAYER_05_1");
}

TEST(Butterfly, DiesOnASurfaceThatItStillDriftsTowardAfterAPress) {
  Ride ride = Ride::in_mid_air(P_FLYNG);
  ride.lay_floor();
  ride.tick(9);
  // Nine frames of 2.4 have built up a fall of 21.6. The tap only starts to brake it, so five
  // frames later it would still sink at 7.2.
  ride.tap();
  ride.tick(5);
  EXPECT_TRUE(ride.died());
}

TEST(Butterfly, TakesAnOrbForTheGravityThatItsPressHasJustSet) {
  // The press has turned gravity up before the orb acts, so the jump orb pushes down at 30, and
  // the two others turn gravity back down.
  for (const auto& [orb, gravity, speed] : {std::tuple{ORBE_SALTO_30, kGravityUp, 30},
                                            {ORBE_ANTI_03, kGravityDown, 3},
                                            {ORBE_ANTI_30, kGravityDown, -30}}) {
    Ride ride = Ride::in_mid_air(P_FLYNG);
    ride.meet(orb);
    ride.tap();
    EXPECT_EQ(ride[global::grav], gravity) << name_of(orb);
    EXPECT_EQ(ride.vehicle().speed.y, speed) << name_of(orb);
  }
}

TEST(Butterfly, PutsTheFireflyStraightOnItsTopLane) {
  Ride ride = Ride::in_mid_air(P_FLYNG, kGravityUp);
  ride.meet(O_PLAYER_C_07);
  ride.tick();
  EXPECT_EQ(ride.the(P_TELEP).position, (Vec2{250, 122}));
  EXPECT_FALSE(ride.has(P_FLYNG) || ride.has(O_PLAYER_C_07) || ride.has(O_TEMA));
}

TEST(Butterfly, TakesTheTwelfthThemeWithoutAGlow) {
  for (const auto& [trigger, theme, glow] :
       {std::tuple{OT_TEMA_12, 12, "XDDDD"}, {OT_TEMA_11, 11, "S_RESPLANDOR_XD"}}) {
    Ride ride = Ride::in_mid_air(P_FLYNG);
    ride.place(O_BRILLO, {});
    ride.meet(trigger);
    ride.tick();
    EXPECT_EQ(ride[global::tema], theme);
    EXPECT_EQ(ride.sprite_of(O_BRILLO), glow);
  }
}

}  // namespace
}  // namespace brinco::game
