// The rows of TABLA_TRIGGERS, on a dummy that has them all and no mechanics of its own.

#include "game/vehicles/core/triggers.hpp"

#include "support/play.hpp"

namespace brinco::game {
namespace {

const Content& content_with_dummy() {
  static const Content kContent = [] {
    Kind dummy{.name = "DUMMY", .shape = Shape::box({-24, -24, 24, 24})};
    answer_triggers(dummy);
    answer(dummy, OT_SCALA_APLICA, take_zone_size);
    Content content = test_content();
    content.kinds.add(std::move(dummy));
    order_collisions(content);
    return content;
  }();
  return kContent;
}

/// The dummy in mid-air under the screen glow, in a level that stands still.
class Touch : public Play {
 public:
  explicit Touch(int gravity = kGravityDown) : Play(content_with_dummy()) {
    (*this)[global::velocidad] = kStopped;
    (*this)[global::grav] = gravity;
    place(O_BRILLO, {});
    place(kind, kInMidAir);
  }

  /// One frame with the trigger on top of the dummy.
  void meet(KindId trigger) {
    place(trigger, dummy().position);
    tick();
  }

  Instance& dummy() { return the(kind); }
  bool glows() { return sprite_of(O_BRILLO) == "S_RESPLANDOR_XD"; }
  bool celebrated() { return glows() && has(O_PARTICULA_ELLIPSE); }

  const KindId kind = content_with_dummy().kinds.find("DUMMY").value();
};

TEST(Triggers, APortalGlowsAndLeavesTheRunStateToTheSuccessor) {
  Play play;
  play[global::grav] = kGravityUp;
  play[global::scala] = kSmallSize;
  play.place(O_BRILLO, {});
  play.place(P_BALL, {kVehicleX, 100});
  play.place(O_PLAYER_C_08, kInMidAir);
  play.tick();
  EXPECT_EQ(play.the(P_VORBA).position, (Vec2{250, 250}));
  EXPECT_EQ(play.sprite_of(O_BRILLO), "S_RESPLANDOR_XD");
  EXPECT_TRUE(play.has(O_PARTICULA_ELLIPSE) && play.has(RAYO) && play.has(O_TEMA));
  EXPECT_EQ(play[global::grav], kGravityUp);
  EXPECT_EQ(play[global::scala], kSmallSize);
}

TEST(Triggers, EveryHazardKillsOnceAndStays) {
  for (const KindRange hazards : {kHazards, KindRange(O_ENE_EXTRA)}) {
    for (const KindId hazard : hazards) {
      Touch touch(kGravityHeld);
      touch.place(hazard, kInMidAir);
      touch.meet(hazard);
      ASSERT_EQ(touch.count(P_MUERTE), 1) << name_of(hazard);
      EXPECT_EQ(touch.the(P_MUERTE).speed, (Vec2{-3, 0}));
      EXPECT_EQ(touch.world().state().ellipses.size(), 1U);
      EXPECT_EQ(touch.count(hazard), 2);
      EXPECT_FALSE(touch.has(touch.kind));
    }
  }
}

TEST(Triggers, GroundIsLandedOnOnlyFromTheGravitySide) {
  constexpr std::optional<double> kDies;
  const struct {
    int gravity;
    double speed;
    /// From the dummy's centre to the block's: 49 is contact.
    double block;
    std::optional<double> moved;
  } cases[] = {{kGravityDown, 30, 55, 6},       {kGravityDown, 30, 70, 10},
               {kGravityDown, -30, -55, kDies}, {kGravityDown, 0, 40, kDies},
               {kGravityUp, -30, -70, -21},     {kGravityUp, 30, 55, kDies},
               {kGravityUp, 0, 40, kDies},      {kGravityHeld, 30, 55, 0}};
  for (const auto& row : cases) {
    SCOPED_TRACE(testing::Message() << row.gravity << ' ' << row.speed << ' ' << row.block);
    Touch touch(row.gravity);
    touch.dummy().speed.y = row.speed;
    touch.place(OP_01, kInMidAir + Vec2{0, row.block});
    touch.tick();
    ASSERT_EQ(touch.died(), !row.moved);
    if (touch.died()) continue;
    EXPECT_EQ(touch.dummy().position.y, kInMidAir.y + *row.moved);
    EXPECT_EQ(touch.dummy().speed.y, row.gravity == kGravityHeld ? row.speed : 0);
  }
}

TEST(Triggers, StylesThemesAndSpeedsActWhileTouched) {
  const struct {
    KindRange triggers;
    GlobalId global;
    int first_value;
    bool particle;
  } rows[] = {{kFloorStyles, global::pisos, 1, false},
              {kThemes, global::tema, 0, false},
              {kSpeedPortals, global::velocidad, 0, true}};
  for (const auto& row : rows) {
    int value = row.first_value;
    for (const KindId trigger : row.triggers) {
      SCOPED_TRACE(name_of(trigger));
      Touch touch;
      touch.meet(trigger);
      touch[row.global] = -1;
      touch.tick();
      EXPECT_EQ(touch[row.global], value++);
      EXPECT_TRUE(touch.glows());
      EXPECT_EQ(touch.the(O_BRILLO).frame, 0);
      EXPECT_EQ(touch.count(O_PARTICULA_ELLIPSE), row.particle ? 2 : 0);
    }
  }
}

TEST(Triggers, ASpeedPortalActsFromTheNextFrame) {
  Touch touch;
  touch.meet(OT_VELOCIDAD_04);
  EXPECT_EQ(touch.sprite_of(OT_VELOCIDAD_04), "BV_04");
  EXPECT_EQ(touch.the(OT_VELOCIDAD_04).position.x, kVehicleX);
  touch.tick();
  EXPECT_EQ(touch.the(OT_VELOCIDAD_04).position.x, kVehicleX - 30);
}

TEST(Triggers, ARingSetsSizeOrGravityAndGivesWayToItsMarker) {
  for (const auto& [ring, global, value] : {std::tuple{OT_SCALA_00, global::scala, 0},
                                            {OT_SCALA_01, global::scala, 1},
                                            {OT_SCALA_02, global::scala, 2},
                                            {OT_GRAV_00, global::grav, 0},
                                            {OT_GRAV_01, global::grav, 1}}) {
    SCOPED_TRACE(name_of(ring));
    Touch touch;
    touch[global] = -1;
    touch.meet(ring);
    EXPECT_EQ(touch[global], value);
    EXPECT_TRUE(touch.celebrated() && touch.has(ORBE_AMARILLO));
    EXPECT_FALSE(touch.has(ring));
  }
}

struct Push {
  KindId trigger;
  /// Under gravity down; under gravity up it is the opposite.
  double speed;
  bool flips = false;
};

void expect_push(const Push& push, int gravity, KindId marker) {
  SCOPED_TRACE(name_of(push.trigger) + " under gravity " + std::to_string(gravity));
  const bool held = gravity == kGravityHeld;
  Touch touch(gravity);
  touch.dummy().speed.y = 1;
  touch.down();
  touch.place(push.trigger, kInMidAir + Vec2{0, -10});
  touch.tick();
  EXPECT_EQ(touch.dummy().speed.y, held ? 1 : gravity == kGravityDown ? push.speed : -push.speed);
  EXPECT_EQ(touch[global::grav], push.flips && !held ? 1 - gravity : gravity);
  // Under a held gravity a pad still shows the touch, and an orb does not.
  EXPECT_EQ(touch.celebrated() && touch.has(marker), !held || marker == O_PATH_AMARILLO);
  touch.tick();
  EXPECT_EQ(touch.has(push.trigger), held);
}

TEST(Triggers, OrbsAndPadsPushByTheGravityAndAreSpent) {
  for (const int gravity : {kGravityDown, kGravityUp, kGravityHeld}) {
    for (const Push& orb : {Push{ORBE_SALTO_30, -30},
                            {ORBE_SALTO_25, -25},
                            {ORBE_ANTI_03, -3, true},
                            {ORBE_ANTI_30, 30, true},
                            {ORBE_SALTO_50, -50},
                            {ORBE_CAIDA_50, 50}}) {
      expect_push(orb, gravity, ORBE_BLANCO);
    }
    for (const Push& pad : {Push{O_PATH_SALTO_50, -50},
                            {O_PATH_SALTO_25, -25},
                            {O_PATH_SALTO_40, -40},
                            {O_PATH_ANTI_10, -10, true}}) {
      expect_push(pad, gravity, O_PATH_AMARILLO);
    }
  }
}

TEST(Triggers, AnOrbWantsAFreshPressAndDoesNotRestartTheGlow) {
  Touch touch;
  touch.down();
  touch.meet(OT_TEMA_01);
  touch.world().destroy_all(OT_TEMA_01);
  touch.meet(ORBE_GRAV_02);
  touch.up();
  touch.tick();
  EXPECT_EQ(touch[global::grav], kGravityDown);

  touch.tap();
  EXPECT_EQ(touch[global::grav], kGravityHeld);
  EXPECT_EQ(touch.dummy().speed, Vec2{});
  EXPECT_EQ(touch.the(O_BRILLO).frame, 3);
}

TEST(Triggers, DualsAddACopyAtRestAndRemoveWithoutADeath) {
  Touch touch;
  touch.dummy().speed.y = 5;
  touch.meet(O_DOBLE_CREA);
  touch.tick();
  std::vector<double> heights;
  touch.world().each(touch.kind, [&](Instance& one) { heights.push_back(one.position.y); });
  EXPECT_THAT(heights, testing::ElementsAre(260, 255));
  EXPECT_TRUE(touch.celebrated());

  for (const int left : {1, 0}) {
    touch.meet(O_DOBLE_ELIMINA);
    EXPECT_EQ(touch.count(touch.kind), left);
  }
  EXPECT_FALSE(touch.died());
}

TEST(Triggers, AFixedRotationSetsTheViewAndEndsATurning) {
  int angle = 0;
  for (const KindId trigger : kFixedRotations) {
    Touch touch;
    touch.meet(O_ROTA_CONTINUA);
    touch.meet(trigger);
    touch.tick(2);
    angle += 45;
    EXPECT_EQ(touch[global::angle], angle);
    EXPECT_EQ(touch.world().view().angle, angle);
    EXPECT_FALSE(touch.has(trigger));
  }
}

TEST(Triggers, AContinuousRotationLastsUntilTheNext) {
  Touch touch;
  touch.meet(O_ROTA_360);
  for (const auto& [trigger, at_touch, ten_later] : {std::tuple{O_ROTA_CONTINUA, 360, 370},
                                                     {O_ROTA_CONTINUA, 371, 381},
                                                     {O_ROTA_ANTICONTINUA, 382, 372},
                                                     {O_ROTA_FIJA, 371, 371}}) {
    touch.meet(trigger);
    EXPECT_EQ(touch.world().view().angle, at_touch);
    EXPECT_TRUE(touch.celebrated());
    touch.tick(10);
    EXPECT_EQ(touch.world().view().angle, ten_later);
  }
}

TEST(Triggers, TheTeleportEntranceTakesTheVehicleWithoutAGlowAndStays) {
  Touch touch;
  touch.meet(O_TELEPORT_ENTRA);
  EXPECT_EQ(touch.the(O_TELEPORT_BALL).position, kInMidAir);
  EXPECT_TRUE(touch.has(O_TELEPORT_ENTRA) && touch.has(O_PARTICULA_ELLIPSE));
  EXPECT_FALSE(touch.has(touch.kind) || touch.died() || touch.glows());
}

TEST(Triggers, TheSizeZoneScalesByTheSizeIndex) {
  Touch touch;
  touch.place(OT_SCALA_APLICA, kInMidAir);
  for (const auto& [size, scale] : {std::pair{1, 0.5}, {0, 1}, {2, 1.5}, {3, 1.5}}) {
    touch[global::scala] = size;
    touch.tick();
    EXPECT_EQ(touch.dummy().scale, (Vec2{scale, scale}));
  }
}

}  // namespace
}  // namespace brinco::game
