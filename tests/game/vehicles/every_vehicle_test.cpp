// What must hold for each of the vehicles.

#include "engine/snapshot.hpp"
#include "game/common/level_table.hpp"
#include "game/common/vehicle_table.hpp"
#include "ride.hpp"

namespace brinco::game {
namespace {

TEST(EveryVehicle, TurnsIntoEveryOtherAtItsPortal) {
  for (const KindId kind : kVehicles) {
    for (const VehicleRow& next : TABLA_VEHICULOS) {
      if (next.portal == vehicle_row(kind).portal) continue;
      SCOPED_TRACE(name_of(kind) + " into " + name_of(next.kind));
      Ride ride = Ride::in_mid_air(kind);
      ride.meet(next.portal);
      ride.tick();
      EXPECT_FALSE(ride.has(kind));
      EXPECT_FALSE(ride.has(next.portal));
      ASSERT_EQ(ride.count(next.kind), 1);
      EXPECT_EQ(ride.vehicle().position.x, kVehicleX);
      EXPECT_EQ(ride.vehicle().speed, Vec2{});
    }
  }
}

TEST(EveryVehicle, MakesItsOwnPortalVanishAndNothingElse) {
  for (const KindId kind : kVehicles) {
    SCOPED_TRACE(name_of(kind));
    Ride undisturbed = Ride::in_mid_air(kind);
    undisturbed.tick(3);
    Ride ride = undisturbed;
    ride.meet(vehicle_row(kind).portal);
    ride.tick();
    undisturbed.tick();
    EXPECT_EQ(ride.snapshot(), undisturbed.snapshot());
  }
}

TEST(EveryVehicle, CollectsACoinAndEndsALevel) {
  for (const KindId kind : kVehicles) {
    SCOPED_TRACE(name_of(kind));
    Ride ride = Ride::in_mid_air(kind);
    ride.tick();
    ride.meet(MONEDA_EXTRA);
    ride.tick();
    EXPECT_EQ(ride[global::coinsxd], 1);

    ride.meet(O_FINAL_LEVEL_01);
    ride.tick();
    EXPECT_FALSE(ride.has(kind));
    EXPECT_EQ(ride.count(O_PLAYER_FINAL), 1);
    EXPECT_EQ(ride[global::coinsxd], 1 + TABLA_LEVELS[0].coins);
  }
}

TEST(EveryVehicle, ButTheQuetzalPassesThroughTheQuetzalsHazard) {
  for (const KindId kind : kVehicles) {
    Ride ride = Ride::in_mid_air(kind);
    ride.tick();
    ride.meet(O_ENE_QEL);
    ride.tick();
    EXPECT_EQ(ride.died(), kind == P_QEL) << name_of(kind);
  }
}

struct Trail {
  KindId kind;
  /// The speeds of the puffs that it drops when it is made, and in every frame.
  std::optional<double> at_create = 2;
  std::optional<double> each_frame = 18;
  /// Drops that puff in the step, so that the frame's motion moves it.
  bool in_step = false;
  /// Leaves the backdrop beside its flash when it goes.
  bool backdrop = true;
};

const std::vector<Trail> kTrails{
    {.kind = P_METEOR, .backdrop = false},
    {.kind = P_NAVE, .in_step = true, .backdrop = false},
    {.kind = P_BALL, .each_frame = 2, .in_step = true},
    {.kind = P_SPIDER, .each_frame = 2, .in_step = true},
    {.kind = P_BEAT, .in_step = true},
    {.kind = P_WAVE, .backdrop = false},
    {.kind = P_QEL},
    {.kind = P_ROBOT, .at_create = 18},
    {.kind = P_VUELA, .at_create = 18},
    {.kind = P_JETPACK},
    {.kind = P_FLYNG, .at_create = 18, .backdrop = false},
    {.kind = P_BOMB},
    {.kind = P_VOIDER},
    {.kind = P_UFO, .each_frame = 2},
    {.kind = P_OJO, .at_create = {}, .each_frame = {}, .backdrop = false},
    {.kind = P_TELEP, .backdrop = false},
    {.kind = P_VORBA, .at_create = {}, .each_frame = {}, .backdrop = false},
    {.kind = P_BALL_DOBLE},
    {.kind = P_ANTIJUMP},
    {.kind = P_GRAVITY},
    {.kind = P_ESTRELLA, .backdrop = false},
};

/// The speed and the place across of each puff of trail, fastest first.
std::vector<Vec2> puffs(Ride& ride) {
  std::vector<Vec2> found;
  ride.world().each(ESTELA_WAVE, [&](const Instance& puff) {
    found.push_back({-puff.speed.x, puff.position.x});
  });
  std::ranges::sort(found, std::greater{}, &Vec2::x);
  return found;
}

TEST(EveryVehicle, LeavesItsTrailAndOnGoingItsFlash) {
  for (const KindId kind : kVehicles) {
    SCOPED_TRACE(name_of(kind));
    const auto trail = std::ranges::find(kTrails, kind, &Trail::kind);
    ASSERT_NE(trail, kTrails.end()) << "give it a row of kTrails";
    Ride ride = Ride::in_mid_air(kind);
    const double x = ride.vehicle().position.x;
    std::vector<Vec2> expected;
    if (trail->at_create) expected = {{*trail->at_create, x}};
    EXPECT_EQ(puffs(ride), expected);

    ride.world().destroy_all(ESTELA_WAVE);
    ride.tick();
    expected.clear();
    if (const auto speed = trail->each_frame)
      expected = {{*speed, trail->in_step ? x - *speed : x}};
    EXPECT_EQ(puffs(ride), expected);

    ride.meet(O_DOBLE_ELIMINA);
    ride.tick();
    EXPECT_FALSE(ride.has(kind));
    EXPECT_EQ(ride.count(RAYO), 1);
    ASSERT_EQ(ride.has(O_TEMA), trail->backdrop);
    if (trail->backdrop) {
      EXPECT_EQ(ride.the(O_TEMA).speed, (Vec2{-2, 0}));
    }
  }
}

struct Wardrobe {
  KindId kind;
  int k;
  /// The names of its sprites, with # for the skin's number and ## for the same in two digits.
  std::string family;
  /// The same for its portal, where that differs.
  std::string portal_family = family;
};

const std::vector<Wardrobe> kWardrobes{
    {P_BALL, 1, "S_BALL_#"},
    {P_BALL_DOBLE, 2, "S_PLAYER_01_#"},
    {P_ANTIJUMP, 3, "S_PLAYER_02_#"},
    {P_JETPACK, 4, "S_PLAYER_03_#"},
    {P_ROBOT, 5, "S_ROBOT_#"},
    {P_VUELA, 5, "S_ROBOT_VUELA_#", "S_ROBOT_#"},
    {P_GRAVITY, 6, "S_BALL_GRAVITY_#"},
    {P_UFO, 7, "S_UFO_#"},
    {P_FLYNG, 8, "S_PLAYER_05_#_ANTI", "S_PLAYER_05_#"},
    {P_WAVE, 9, "S_WAVE_#"},
    {P_NAVE, 10, "S_NAVE_#"},
    {P_ESTRELLA, 11, "S_PLAYER_06_#"},
    {P_SPIDER, 12, "S_SPIDER_#"},
    {P_TELEP, 13, "S_PLAYER_07_#"},
    // These two portals look the same whatever the skin.
    {P_OJO, 14, "S_PLAYER_04_#", "S_PLAYER_04_1"},
    {P_VORBA, 15, "S_PLAYER_08_X#", "S_PLAYER_08_X1"},
    {P_METEOR, 16, "S_METEOR_##"},
    {P_BEAT, 17, "S_BEAT_##"},
    {P_QEL, 18, "S_QEL_##"},
    {P_VOIDER, 19, "S_VOIDER_01_#"},
    {P_BOMB, 20, "S_BOMB_##"},
};

std::string sprite_name(std::string family, int skin) {
  const std::size_t first = family.find('#');
  if (first == std::string::npos) return family;
  const std::size_t digits = family.rfind('#') - first + 1;
  family.replace(first, digits, (digits == 2 && skin < 10 ? "0" : "") + std::to_string(skin));

  // Two sprites are not named like the rest of their families.
  if (family == "S_WAVE_1") return "S_WAVE";
  return family == "S_PLAYER_05_2_ANTI" ? "_PLAYER_05_2_ANTI" : family;
}

TEST(EveryVehicle, WearsEachOfItsSkinsAndSoDoesItsPortal) {
  for (const Wardrobe& wardrobe : kWardrobes) {
    const KindId portal = vehicle_row(wardrobe.kind).portal;
    // A damaged save may hold a skin that does not exist: the first one stands in for it.
    for (int skin = 0; skin <= kSkinCount + 1; ++skin) {
      SCOPED_TRACE(name_of(wardrobe.kind) + " in skin " + std::to_string(skin));
      const int worn = skin < 1 || skin > kSkinCount ? 1 : skin;
      Play play;
      play[global::player[wardrobe.k]] = skin;
      play.place(wardrobe.kind, kInMidAir);
      play.place(portal, kInMidAir + Vec2{400, 0});
      play.tick();
      EXPECT_EQ(play.sprite_of(wardrobe.kind), sprite_name(wardrobe.family, worn));
      EXPECT_EQ(play.sprite_of(portal), sprite_name(wardrobe.portal_family, worn));
    }
  }
}

/// A practice run in the frame of a checkpoint, in the move that a press has begun.
Ride at_checkpoint(KindId kind, bool held) {
  Ride ride;
  ride[global::practicaxd] = kPracticeRun;
  ride.place(O_PRACTICA_SISTEM, {});
  if (kind == P_VOIDER) {
    // The ghost needs a surface with a far side to come out on.
    ride.lay_blocks({kVehicleX, kFloorTop + kCellSide / 2}, 20);
  } else {
    ride.lay_floor();
  }
  ride.place(kind, kOnFloor - Vec2{0, 2});
  ride.point({600, 100});
  ride.tick(4);
  ride.hold(1);
  if (held) ride.down();
  ride.tick();
  ride.key(Key::kZ);
  ride.tick();
  return ride;
}

/// Plays on with a few more presses, and says how everything stands in the end.
std::string play_on(Ride& ride) {
  ride.tick(2);
  for (int press = 0; press < 3; ++press) {
    ride.up();
    ride.tick(2);
    ride.hold(2);
  }
  return ride.snapshot();
}

void expect_checkpoint_to_go_on_unbroken(KindId kind, bool held) {
  Ride unbroken = at_checkpoint(kind, held);
  ASSERT_TRUE(unbroken.has(O_DIAMANTE_PRACTICA));

  Ride after_death = unbroken;
  after_death.place(P_MUERTE, kInMidAir);
  after_death.run_until([&] { return !after_death.died(); });

  Ride from_file = unbroken;
  from_file.world().adopt(decode_snapshot(test_content(), unbroken.snapshot()));

  const std::string expected = play_on(unbroken);
  EXPECT_EQ(play_on(after_death), expected);
  EXPECT_EQ(play_on(from_file), expected);
}

TEST(EveryVehicle, GoesOnFromACheckpointInMidMoveAsTheUnbrokenRunDoes) {
  for (const KindId kind : kVehicles) {
    for (const bool held : {false, true}) {
      SCOPED_TRACE(name_of(kind) + (held ? ", held" : ", released"));
      expect_checkpoint_to_go_on_unbroken(kind, held);
    }
  }
}

}  // namespace
}  // namespace brinco::game
