// The effects, the effect zone, the teleport and the fly-out.

#include "game/common/sounds.hpp"
#include "game/vehicles/core/triggers.hpp"
#include "support/test_level.hpp"

namespace brinco::game {
namespace {

constexpr std::array kEffects{ESTELA_WAVE, RAYO, O_PARTICULA_ELLIPSE, S_RASTRO_ARA_A, ok};

TEST(Effects, PlayOnceAndGoAndAllButTheFlashScroll) {
  for (const KindId kind : kEffects) {
    SCOPED_TRACE(name_of(kind));
    Play play;
    // The lifetime comes from the placed object's own sprite. With 8 frames, the effect must still
    // be there after 8 ticks and be gone after the ninth.
    const int frames = test_content().sprites[play.place(kind, {800, 100}).sprite.value()].frames();
    play.tick(frames);
    EXPECT_EQ(play.the(kind).speed.x, kind == RAYO ? 0 : -15);
    play.tick();
    EXPECT_FALSE(play.has(kind));
  }
}

TEST(Effects, MotesKeepComingAtRandomPlacesInTheView) {
  const TestLevel level("");
  Play play = level.play();
  play.tick(60);
  std::set<double> heights;
  play.world().each(ok, [&](const Instance& mote) {
    EXPECT_LT(mote.position.x, kLevelView.x);
    heights.insert(mote.position.y);
  });
  // The set is sorted, so its first and last elements are the lowest and highest values, and
  // checking those two bounds them all. The size is asserted first because an empty set has no
  // element to read, and one lone height would not show that the places vary.
  ASSERT_GT(heights.size(), 1U);
  EXPECT_GE(*heights.begin(), 0);
  EXPECT_LT(*heights.rbegin(), kLevelView.y);
}

TEST(Effects, LowDetailShowsNoneButTheGlowAndFixesTheLook) {
  const TestLevel level("");
  Play play = level.play({{global::low, 1}});
  EXPECT_EQ(play[global::tema], 5);
  EXPECT_EQ(play[global::pisos], 5);
  EXPECT_EQ(play.world().state().backdrop.background, test_content().backgrounds.find("PLAIN"));

  restart_glow(play.world());
  play.tick(2);
  for (const KindId kind : kEffects) {
    play.place(kind, kInMidAir);
    // No frame runs between placing and checking, so the effect must be removed as it is created.
    EXPECT_FALSE(play.has(kind)) << name_of(kind);
  }
  EXPECT_EQ(play.sprite_of(O_BRILLO), "S_RESPLANDOR_XD");
  play.run_until([&] { return play.sprite_of(O_BRILLO) == "XDDDD"; }, kFramesPerSecond);
}

TEST(Markers, TheSpentOrbTakesEveryOrbUnderItAndTheRingMarkersSpinAtTheViewsEdge) {
  Play play;
  play[global::velocidad] = kStopped;
  for (const KindId orb : {ORBE_SALTO_30, ORBE_GRAV_02}) play.place(orb, kInMidAir);
  play.place(ORBE_AMARILLO, kInMidAir);
  play.tick();
  // This is the control: O_ENE-style contact alone is not enough, since ORBE_AMARILLO in the same
  // spot leaves both orbs in place. Only ORBE_BLANCO may clear them.
  EXPECT_EQ(play.count(ORBE_SALTO_30) + play.count(ORBE_GRAV_02), 2);
  play.place(ORBE_BLANCO, kInMidAir);
  play.tick();
  EXPECT_FALSE(play.has(ORBE_SALTO_30) || play.has(ORBE_GRAV_02));

  Play edge;
  edge[global::velocidad] = kStopped;
  for (const KindId marker : {ORBE_AMARILLO, ORBE_BLANCO, O_PATH_AMARILLO}) {
    edge.place(marker, {0, kInMidAir.y});
  }
  edge.tick(3);
  // Three frames at 25 degrees each.
  EXPECT_EQ(edge.the(ORBE_AMARILLO).angle, 75);
  EXPECT_EQ(edge.the(ORBE_BLANCO).angle, 75);
  EXPECT_EQ(edge.the(O_PATH_AMARILLO).angle, 0);
}

TEST(Coin, GivesOneToAVehicleOrTheEyesBulletAndOnlyTheBulletShowsTheEllipse) {
  for (const KindId collector : {P_BALL, P_BALL_P03}) {
    SCOPED_TRACE(name_of(collector));
    Play play;
    play[global::coinsxd] = 41;
    play.place(MONEDA_EXTRA, kInMidAir);
    play.place(collector, kInMidAir);
    play.tick();
    EXPECT_EQ(play[global::coinsxd], 42);
    EXPECT_FALSE(play.has(MONEDA_EXTRA));
    EXPECT_TRUE(play.has(O_PARTICULA_ELLIPSE));
    const std::vector<Ellipse>& ellipses = play.world().state().ellipses;
    // Both collectors leave an O_PARTICULA_ELLIPSE object, but only P_BALL_P03 adds an entry to
    // the world's list of ellipses. The size is asserted so that the reads of the first entry
    // below cannot go out of range.
    ASSERT_EQ(ellipses.size(), collector == P_BALL_P03 ? 1U : 0U);
    if (collector == P_BALL_P03) {
      EXPECT_EQ(ellipses[0].size, EllipseSize::kLarge);
      EXPECT_EQ(ellipses[0].colour, 0x00FFFFU);
    }
  }
}

TEST(EffectZone, PlaysAtEverySpawnPointBetweenItsMarkers) {
  Play play;
  play.place(O_COLLISION_GENERAL, kInMidAir);
  play.place(O_CREA_01, {100, 100});
  play.place(O_CREA_01, {700, 100});
  play.place(O_ESP_03, {600, 250});
  // The object starts to the right of the zone and scrolls through it, and the wait ends once it
  // is gone. One object must set off one effect at each of the two spawn points.
  play.run_until([&] { return !play.has(O_ESP_03); });
  EXPECT_EQ(play.count(O_EFECT_01), 2);
  EXPECT_EQ(play.the(O_EFECT_01).position, (Vec2{100, 100}));

  play.place(O_ELIMINA_01, kInMidAir);
  play.tick();
  EXPECT_FALSE(play.has(O_EFECT_01) || play.has(O_ELIMINA_01));
}

TEST(Teleport, GivesTheBallBackAtEachExitAtEverySpeed) {
  const TestLevel level(R"(
[[phrase]]
name = "Over the hazards and up, twice"
beat = 1
grid = '''
.
..........].......................]
.
.
.
.
.
.
[..^^^...................[..^^^
'''
)",
                        60);
  for (int speed = 0; speed <= 6; ++speed) {
    SCOPED_TRACE(speed);
    Play play = level.play();
    play[global::velocidad] = speed;
    for (int trip = 0; trip < 2; ++trip) {
      // The wait for O_TELEPORT_BALL has to come first. P_BALL is still there before the trip, so
      // waiting for it alone would end at once without any teleport.
      play.run_until([&] { return play.has(O_TELEPORT_BALL); });
      play.run_until([&] { return play.has(P_BALL); });
      // The tolerance in x leaves room for the different scroll steps, since the same bound serves
      // all seven speeds. The height does not depend on them and must match exactly.
      EXPECT_NEAR(play.the(P_BALL).position.x, kVehicleX, 35);
      EXPECT_EQ(play.the(P_BALL).position.y, 75);
      EXPECT_FALSE(play.has(O_TELEPORT_BALL) || play.has(O_TELEP_CREA));
    }
    EXPECT_EQ(play[global::muertes], 0);
  }
}

TEST(FlyOut, LeavesTheFloorInTheBallsSkinAndStopsOnItsGoal) {
  Play play;
  play.lay_floor();
  play[global::player[1]] = 7;
  play.place(O_PLAYER_FINAL, kOnFloor);
  // The sound is started here so that its silence after one frame shows that the fly-out stopped
  // it.
  play.world().sounds().play(sound::DEADTH);
  play.tick();
  EXPECT_EQ(play.sprite_of(O_PLAYER_FINAL), "S_BALL_7");
  EXPECT_NEAR(length(play.the(O_PLAYER_FINAL).position - kOnFloor), 17, 1e-9);
  EXPECT_FALSE(play.is_playing(sound::DEADTH));
  // With the first frame this makes 141, enough for 2397 at 17 a frame. The exact comparison shows
  // that the last step ends on the goal and does not overshoot it.
  play.tick(140);
  EXPECT_EQ(play.the(O_PLAYER_FINAL).position, (Vec2{2500, 250}));
}

}  // namespace
}  // namespace brinco::game
