#include "ride.hpp"

namespace brinco::game {
namespace {

constexpr Vec2 kAhead{400, 250};

TEST(TapTargets, VanishUnderAHeldPointerAndOnlyThere) {
  for (const KindId target : {O_PLAY_P08, P_DEATH_P08}) {
    Ride ride = Ride::in_mid_air(P_VORBA);
    ride.place(target, kAhead);
    ride.place(target, kAhead + Vec2{100, 0});
    ride.place(target, kAhead + Vec2{100, 150});
    ride.point(kAhead);
    ride.tick();
    EXPECT_EQ(ride.count(target), 3);
    ride.hold(10);
    EXPECT_EQ(ride.count(target), 1);
    EXPECT_EQ(ride.the(target).position.y, kAhead.y + 150);
    EXPECT_EQ(ride.world().state().ellipses.size(), 2);
  }
}

TEST(TapTargets, KillOnlyOnLeavingTheRoom) {
  struct Case {
    KindId target;
    int skulls;
    int deaths;
  };
  for (const auto [target, skulls, deaths] : {Case{O_PLAY_P08, 0, 1},
                                              {O_PLAY_P08, 1, 2},
                                              {O_PLAY_P08, 2, 3},
                                              {P_DEATH_P08, 0, 0},
                                              {P_DEATH_P08, 1, 1},
                                              {P_DEATH_P08, 2, 2}}) {
    SCOPED_TRACE(name_of(target) + " and skulls: " + std::to_string(skulls));
    Play play;
    for (int i = 0; i < skulls; ++i) play.place(P_VORBA, kInMidAir);
    play.place(target, kAhead);
    play.tick(29);
    EXPECT_FALSE(play.died());
    play.tick(3);
    EXPECT_EQ(play.count(P_MUERTE), deaths);
    EXPECT_FALSE(play.has(P_VORBA));
    EXPECT_EQ(play.has(target), target == P_DEATH_P08);
  }
}

TEST(TapTargets, OneSpinsInPlaceAndTheOtherDriftsOnWhenTheLevelStops) {
  Play play;
  play.place(O_PLAY_P08, kAhead);
  play.place(P_DEATH_P08, kAhead);
  play.tick();
  play[global::velocidad] = kStopped;
  play.tick(2);
  EXPECT_EQ(play.the(O_PLAY_P08).position.x, kAhead.x - 15);
  EXPECT_EQ(play.the(O_PLAY_P08).angle, 36);
  EXPECT_EQ(play.the(P_DEATH_P08).position.x, kAhead.x - 45);
}

TEST(Eraser, GoesWithTheFirstThemedTargetThatMeetsIt) {
  Play play;
  play.place(SPACE_FUNCION_VORBA, kInMidAir);
  play.place(O_PLAY_P08, kAhead);
  play.place(P_DEATH_P08, kAhead + Vec2{50, 0});
  play.place(P_DEATH_P08, kAhead + Vec2{100, 0});
  play.tick(20);
  EXPECT_FALSE(play.has(SPACE_FUNCION_VORBA));
  EXPECT_EQ(play.count(O_PLAY_P08), 1);
  EXPECT_EQ(play.count(P_DEATH_P08), 1);
}

TEST(Eraser, GoesWithEveryEraserThatItOverlaps) {
  Play play;
  for (const double x : {100, 140, 300, 340, 380, 600}) play.place(SPACE_FUNCION_VORBA, {x, 250});
  play.tick();
  EXPECT_EQ(play.count(SPACE_FUNCION_VORBA), 1);
  EXPECT_EQ(play.the(SPACE_FUNCION_VORBA).position.x, 600);
}

}  // namespace
}  // namespace brinco::game
