// What level objects do by themselves: the scroll, the tint, the turns and the removals.

#include <set>

#include "game/common/level_object.hpp"
#include "support/test_level.hpp"

namespace brinco::game {
namespace {

// Far enough right that the scroll test's frames leave an object in the room: its steps add up to
// 115, or 155 for O_PORTAL_VACIO, so x ends at 485 or 445.
constexpr Vec2 kAhead{600, 100};

using Names = std::set<std::string>;

/// Every kind that a layout places to scroll past, and the markers that used ones leave.
std::vector<KindId> scrolling_kinds() {
  std::vector<KindId> kinds;
  // The list type is spelled out because the entries mix named ranges with bare pairs of ends. A
  // pair covers whatever kinds lie between its ends, so adding or reordering kinds there changes
  // what the tests that use this list check.
  for (const KindRange range :
       std::initializer_list<KindRange>{kModePortals,
                                        {O_ENE_01, O_ROTA_FIJA},
                                        {O_PORTAL_VACIO, O_ENE_QEL},
                                        {OT_SCALA_APLICA, O_ENE_EXTRA},
                                        {O_ELIMINA_01, O_COL_31},
                                        object425,
                                        object667,
                                        {O_DIAMANTE_XD, O_DIAMANTE_PRACTICA}}) {
    for (const KindId kind : range) kinds.push_back(kind);
  }
  return kinds;
}

// Each kind gets a Play of its own, so the question may run frames and change globals without
// affecting the next kind. Names are collected instead of ids so that a failed comparison can be
// read.
template <typename Question>
Names scrolling_kinds_where(Question holds) {
  Names names;
  for (const KindId kind : scrolling_kinds()) {
    Play play;
    play.place(kind, kAhead);
    if (holds(play, kind)) names.insert(name_of(kind));
  }
  return names;
}

Names names_of(std::initializer_list<KindRange> ranges) {
  Names names;
  for (const KindRange range : ranges) {
    for (const KindId kind : range) names.insert(name_of(kind));
  }
  return names;
}

TEST(LevelObjects, ScrollByTheSpeedIndex) {
  for (const KindId kind : scrolling_kinds()) {
    Play play;
    play.place(kind, kAhead);
    // O_PORTAL_VACIO is the exception that keeps moving at 40 while the level is stopped.
    const double stopped = kind == O_PORTAL_VACIO ? 40 : 0;
    // One object goes through all the speeds in turn. Its position is read again before each
    // frame, so every comparison covers a single step. The index is no measure of speed: 3 and 7
    // both give 25, and 6 gives 40.
    for (const auto& [index, speed] :
         {std::pair{0, 10.0}, {1, 15}, {3, 25}, {7, 25}, {6, 40}, {kStopped, stopped}}) {
      play[global::velocidad] = index;
      const Vec2 before = play.the(kind).position;
      play.tick();
      EXPECT_EQ(before - play.the(kind).position, (Vec2{speed, 0})) << name_of(kind);
    }
  }
}

TEST(LevelObjects, TheThemedOnesTakeTheThemesColour) {
  const Names orange = scrolling_kinds_where([](Play& play, KindId kind) {
    // The object lives through both themes, and only the colour it has after the second is
    // compared, so the tint must be right after a change of theme and not just on a newly placed
    // object.
    for (const int theme : {2, 16}) {
      play[global::tema] = theme;
      play.tick();
    }
    return play.the(kind).blend == 0x0080FF;
  });
  EXPECT_EQ(orange, names_of({{O_ENE_01, O_ENE_04},
                              {O_ENE_06, O_ENE_07},
                              O_ENE_09,
                              O_ENE_22,
                              kBlocks,
                              O_ESP_03,
                              O_ESP_04,
                              O_ESP_06,
                              O_COL_09,
                              O_COL_25,
                              O_COL_28,
                              O_COL_31}));
}

TEST(LevelObjects, OnlyAFewOutlastLeavingTheRoom) {
  const Names kept = scrolling_kinds_where([](Play& play, KindId kind) {
    // Long enough to leave on the left: even at 10 a frame, the slowest moving speed in the scroll
    // test, 100 frames cover 1000, and the object starts at 600.
    play.tick(100);
    return play.has(kind);
  });
  EXPECT_EQ(kept, names_of({O_ENE_16, OP_01, O_TELEPORT_SALE, MONEDA_EXTRA, O_TEMA_BLANCO,
                            O_ELIMINA_01, O_FINAL_LEVEL_01, O_FINAL_PRACTICA, object667,
                            O_DIAMANTE_XD, O_DIAMANTE_PRACTICA}));
}

TEST(LevelObjects, SomeTurnEvenWhileTheLevelStandsStill) {
  const std::map<KindId, double> turns{{O_ENE_02, 5},         {O_ENE_03, 6},
                                       {O_ENE_04, 2},         {O_ENE_06, 10},
                                       {O_ENE_07, 10},        {O_ENE_09, 6},
                                       {O_ENE_22, 12},        {O_COL_31, 3},
                                       {O_ROTA_CONTINUA, 10}, {O_ROTA_ANTICONTINUA, -10}};
  for (const KindId kind : scrolling_kinds()) {
    Play play;
    play[global::velocidad] = kStopped;
    play.place(kind, kInMidAir);
    play.tick(2);
    // Two frames make twice the turn per frame, so O_ENE_02 must stand at 10 and
    // O_ROTA_ANTICONTINUA at -20. A kind that is not in the map must not have turned.
    EXPECT_EQ(play.the(kind).angle, turns.contains(kind) ? 2 * turns.at(kind) : 0) << name_of(kind);
  }
}

TEST(LevelObjects, EachSettingRemovesItsOwnGroupWhenTheRoomStarts) {
  std::vector<KindId> kinds = scrolling_kinds();
  kinds.insert(kinds.end(), {O_CREA_01, O_COLLISION_GENERAL, O_EFECT_01});
  std::string layout;
  for (const KindId kind : kinds) layout += "[[place]]\nkind = '" + name_of(kind) + "'\n";
  // The layout is built once with one of each kind, and every setting below starts its own play
  // from it.
  const TestLevel level(layout);

  for (const auto& [setting, group] :
       {std::pair{global::low, names_of({kThemes, kFloorStyles})},
        {global::capa[1], names_of({object425, O_ESP_06, O_COL_31})},
        {global::capa[2], names_of({O_COL_21, O_COL_25, O_COL_28, O_COL_29})},
        {global::glow, names_of({O_ESP_03, O_COL_09})},
        {global::efect, names_of({O_CREA_01, O_COLLISION_GENERAL, O_EFECT_01, O_ELIMINA_01})}}) {
    // The two zeros keep the other groups in place while one setting is tried. When the setting is
    // itself capa[2] or glow, it appears twice in the list, and the test relies on the later
    // value, 1, taking effect.
    Play play = level.play({{global::capa[2], 0}, {global::glow, 0}, {setting, 1}});
    Names removed;
    for (const KindId kind : kinds) {
      // No frame has run yet, so a missing kind was removed as the room started.
      if (!play.has(kind)) removed.insert(name_of(kind));
    }
    EXPECT_EQ(removed, group);
  }
}

TEST(LevelObjects, ABlockTakesItsPieceOfTheFloorStyle) {
  Play play;
  play.place(OP_07, kAhead);
  // The style picks the set and the block keeps its own number, 07, within it. Styles 3 and 6
  // share a set.
  for (const auto& [style, sprite] : {std::pair{3, "SP3_07"}, {6, "SP3_07"}, {5, "SP5_07"}}) {
    play[global::pisos] = style;
    play.tick(2);
    EXPECT_EQ(play.sprite_of(OP_07), sprite);
  }
}

TEST(LevelObjects, TheFloorHasNoGapInTwoMinutesOfChangingSpeeds) {
  constexpr int kFrames = 120 * kFramesPerSecond;
  const TestLevel level("");
  for (const int frames_at_a_speed : {1, 37, 83, 500}) {
    Play play = level.play();
    play.world().destroy_all(O_FINAL_LEVEL_01);
    for (int frame = 0; frame < kFrames; ++frame) {
      // The division counts the changes of speed so far. Multiplying by 3 modulo 7 then visits all
      // the indices before repeating: 6, 3, 0, 4, 1, 5, 2.
      play[global::velocidad] = 6 - frame / frames_at_a_speed * 3 % 7;
      play.tick();
      // The strips are in order of creation, which is from left to right.
      double covered_to = 0;
      play.world().each(O_PISO_31, [&](const Instance& strip) {
        const Box box = play.world().box_of(strip);
        // A strip counts only if it starts within what is already covered, so a gap stops the
        // count for good. Strips from 0 to 500 and 490 to 990 cover 990, but if the second starts
        // at 510 the result stays 500. The max keeps a shorter strip inside the covered part from
        // pulling the edge back.
        if (box.left <= covered_to) covered_to = std::max(covered_to, box.right);
      });
      ASSERT_GE(covered_to, kLevelView.x) << "frame " << frame;
    }
    EXPECT_EQ(play.the(P_BALL).position, kOnFloor);
  }
}

TEST(Portals, ThreeDependOnTheRunState) {
  Play play;
  play[global::grav] = kGravityUp;
  play[global::player[10]] = 4;
  play.place(O_PLAYER_C_14, kAhead);
  EXPECT_EQ(play.sprite_of(O_PLAYER_C_14), "S_ANTINAVE_4");

  play.place(O_PLAYER_C_07, kAhead);
  // Placing this portal changes the gravity at once, before any frame has run.
  EXPECT_EQ(play[global::grav], kGravityDown);

  play[global::scala] = kSmallSize;
  play.place(O_PLAYER_C_05, kAhead);
  play.tick();
  EXPECT_EQ(play.the(O_PLAYER_C_05).scale.x, 0.25);
  // The first portal was made under gravity up and has since lived through a frame under gravity
  // down, yet it must keep the sprite it was given.
  EXPECT_EQ(play.sprite_of(O_PLAYER_C_14), "S_ANTINAVE_4");
}

}  // namespace
}  // namespace brinco::game
