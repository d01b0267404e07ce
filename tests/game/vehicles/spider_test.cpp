#include "ride.hpp"

namespace brinco::game {
namespace {

/// A spider at rest on the floor, under a ceiling that a throw reaches in three frames.
Ride in_corridor() {
  Ride ride = Ride::on_floor(P_SPIDER);
  ride.lay_ceiling(150);
  return ride;
}

void die_with_the_button_down_and_let_go(Ride& ride) {
  ride.meet(O_ENE_04);
  ride.tick();
  ASSERT_TRUE(ride.died());
  ASSERT_EQ(ride[global::ara], 1);
  ride.up();
  ride.run_until([&] { return !ride.died(); });
}

TEST(Spider, LeapsFiftyPixelsAndIsThrownAcrossFromEitherSurface) {
  for (auto [ride, sign, look] : {std::tuple{Ride::on_floor(P_SPIDER), -1.0, "S_ANTISPIDER_1"},
                                  {Ride::on_ceiling(P_SPIDER), 1.0, "S_SPIDER_1"}}) {
    const double start = ride.y();
    ride.down();
    EXPECT_THAT(ride.moves(3), Are({(50 + 20) * sign, 40 * sign, 60 * sign}));
    EXPECT_EQ(ride.sprite_of(P_SPIDER), look);
    EXPECT_EQ(ride.the(S_RASTRO_ARA_A).position.y, start);
  }
}

TEST(Spider, TakesOffOnceForEachPressEvenAnEarlyOne) {
  Ride ride = in_corridor();
  ride.hold(10);
  EXPECT_EQ(ride[global::grav], kGravityUp);
  EXPECT_EQ(ride.vehicle().gravity, 4.2);

  ride.tick();
  ride.tap();
  ride.tick();
  ride.down();
  ride.tick();
  EXPECT_NEAR(ride.y(), kOnFloor.y, 1e-9) << "the floor closes a gap of any length";
  ride.tick();
  EXPECT_EQ(ride[global::grav], kGravityUp);
}

TEST(Spider, LandsOnTheThinnestSurfaceAcrossACorridorOfAnyHeight) {
  for (const int gravity : {kGravityDown, kGravityUp}) {
    for (const int size : {kNormalSize, kSmallSize, kLargeSize}) {
      for (const KindId piece : {OP_03, OP_09, OP_10}) {
        for (int across = 0; across < 6; ++across) {
          Ride ride = Ride::in_mid_air(P_SPIDER, gravity);
          ride[global::scala] = size;
          const bool from_floor = gravity == kGravityDown;
          if (from_floor) {
            ride.lay_floor();
          } else {
            // Just above the room, where only this block is kept.
            ride.lay_blocks({kVehicleX, -kCellSide / 2}, 10, OP_01);
          }
          ride.tick(6);
          // Rows are counted from the side of the room that the spider is thrown toward.
          const double row = from_floor ? across : 8 - across;
          ride.lay_blocks({kVehicleX, (row + 0.5) * kCellSide}, 10, piece);
          ride.tap();
          ride.tick(12);
          const Box spider = ride.world().box_of(ride.vehicle());
          const Box surface = ride.world().box_of(ride.the(piece));
          EXPECT_NEAR(from_floor ? spider.top : spider.bottom,
                      from_floor ? surface.bottom : surface.top, 1)
              << "size " << size << ", " << name_of(piece) << " in row " << row;
        }
      }
    }
  }
}

TEST(Spider, FindsTheThrownFlagAsTheLastVehicleLeftIt) {
  for (const auto& [flag, pull] : {std::pair{0, 4.2}, {1, 20.0}}) {
    Ride ride = Ride::in_mid_air(P_SPIDER);
    ride[global::saltitos] = flag;
    EXPECT_THAT(ride.moves(2), Are({pull, 2 * pull}));
  }
}

TEST(Spider, FallsUpwardAfterTheHoldingOrb) {
  Ride ride = Ride::on_floor(P_SPIDER);
  ride[global::grav] = kGravityHeld;
  ride.down();
  EXPECT_THAT(ride.moves(2), Are({-4.2, -8.4}));
}

TEST(Spider, UsesUpNeitherPadsNorGravityPortals) {
  Ride ride = Ride::in_mid_air(P_SPIDER);
  ride[global::saltitos] = 0;
  ride.meet(O_PATH_ANTI_10);
  for (const auto& [gravity, speed] : {std::pair{kGravityUp, -10}, {kGravityDown, 10}}) {
    ride.tick();
    EXPECT_EQ(ride[global::grav], gravity);
    EXPECT_EQ(ride.vehicle().speed.y, speed);
  }
  EXPECT_FALSE(ride.has(O_PATH_AMARILLO));

  ride.world().destroy_all(O_PATH_ANTI_10);
  ride.meet(OT_GRAV_01);
  ride.tick();
  EXPECT_EQ(ride[global::grav], kGravityUp);
  EXPECT_EQ(ride.sprite_of(OT_GRAV_01), "OT_GRAV_01");
}

TEST(Spider, ComesOutOfATeleportAsASpider) {
  Ride ride = Ride::on_floor(P_SPIDER);
  ride.place(O_CONTROL_DE_BOTONES, {});
  ride.meet(O_TELEPORT_ENTRA);
  ride.place(O_TELEPORT_SALE, {600, 200});
  ride.tick();
  EXPECT_FALSE(ride.has(P_SPIDER));
  ride.run_until([&] { return !ride.has(O_TELEPORT_ARA_A); });
  EXPECT_EQ(ride.vehicle().kind, P_SPIDER);
}

TEST(Spider, KeepsItsFourthSkinStillOnlyUnderGravityDown) {
  for (auto [ride, still] :
       {std::pair{Ride::on_floor(P_SPIDER), true}, {Ride::on_ceiling(P_SPIDER), false}}) {
    ride[global::player[12]] = 4;
    ride.tick(3);
    EXPECT_EQ(ride.vehicle().frame == 0, still);
  }
}

TEST(Spider, AnswersTheFirstPressAfterADeathWithTheButtonDown) {
  Ride ride = in_corridor();
  ride.place(O_CONTROL_DE_BOTONES, {});
  ride.down();
  ride.tick(5);
  die_with_the_button_down_and_let_go(ride);

  ride[global::grav] = kGravityDown;
  ride.lay_floor();
  ride.place(P_SPIDER, kOnFloor);
  ride.tap();
  EXPECT_EQ(ride[global::grav], kGravityUp);
}

TEST(Spider, AnswersTheFirstPressAfterAHeldCheckpoint) {
  Ride ride = in_corridor();
  ride[global::practicaxd] = kPracticeRun;
  ride.place(O_CONTROL_DE_BOTONES, {});
  ride.place(O_PRACTICA_SISTEM, {});
  ride.down();
  ride.tick(5);
  ride.type(Key::kZ);
  die_with_the_button_down_and_let_go(ride);

  ASSERT_EQ(ride[global::grav], kGravityUp);
  ride.tap();
  EXPECT_EQ(ride[global::grav], kGravityDown);
}

}  // namespace
}  // namespace brinco::game
