/*
 * Drives the world menus by clicks, drags and keys and checks the room reached, the world chosen,
 * the pictures shown and the requests sent out. Tests that depend on a world or on open padlocks
 * write those globals first and enter the room afterwards, so that the room starts from them.
 * Where a control is used right after a room is entered, a tick in between gives the room its
 * first frame.
 */
#include "game/common/build_settings.hpp"
#include "game/common/saves.hpp"
#include "game/common/sprites.hpp"
#include "menu_play.hpp"

namespace brinco::game {
namespace {

using testing::ElementsAre;

// Draws the world as it stands, without a tick, so a global written just before is already in the
// picture.
Picture picture_of(const Play& play) {
  Picture picture;
  draw(play.world(), picture);
  return picture;
}

TEST(WorldMenu, EachButtonLeadsToTheRoomOfItsWorld) {
  const struct {
    KindId button;
    std::array<std::string, 2> rooms;
  } cases[]{
      {O_PLAY, {"M_SELECT_LEVELS_00", "M_SELECT_LEVELS_02"}},
      {O_SETTINGS, {"M_SETTINGS_01", "M_SETTINGS_02"}},
      {O_COBS, {"R_BALL_00", "R_BEATS_00"}},
      {O_HOW, {"N_HOWTOPLAY_00", "N_HOWTOPLAY_01"}},
      {O_INFO, {"M_INFO", "M_INFO"}},
  };
  for (const auto& [button, rooms] : cases) {
    for (const int world : {kWorld1, kWorld2}) {
      Play play = in_menu(world);
      play.click(button);
      // Worlds 1 and 2 pick entries 0 and 1, so O_COBS is expected to lead to R_BEATS_00 from
      // world 2.
      EXPECT_EQ(play.room_name(), rooms[world - 1]);
      // Only O_HOW starts practice; the other buttons must leave the run normal.
      EXPECT_EQ(play[global::practicaxd], button == O_HOW ? kPracticeRun : kNormalRun);
    }
  }
}

TEST(WorldMenu, TheWorldSwitchAndTheComingSoonButtonChangeTheWorld) {
  const struct {
    int world;
    RoomId room;
    KindId button;
    std::string room_after;
    int world_after;
  } cases[]{
      {kWorld1, room::MENU_00, O_NIGTHMARE, "MENU_01", kWorld2},
      {kWorld2, room::MENU_01, O_NIGTHMARE, "MENU_00", kWorld1},
      {kComingSoonWorld, room::M_TESSARIN_COMING, O_NIGTHMARE, "MENU_01", kWorld2},
      {kWorld2, room::MENU_01, O_TESSARIN_LFIN, "M_TESSARIN_COMING", kComingSoonWorld},
  };
  for (const auto& [world, room, button, room_after, world_after] : cases) {
    Play play = in_menu();
    // With both flags set the controls of the later worlds stand where padlocks would otherwise
    // be.
    play[global::nigth] = play[global::tessarin] = 1;
    play[global::menu] = world;
    play.enter(room);
    play.tick();
    play.click(button);
    EXPECT_EQ(play.room_name(), room_after);
    EXPECT_EQ(play[global::menu], world_after);
  }
}

TEST(WorldMenu, AButtonGrowsWhilePressedAndActsOnlyWhereTheReleaseIs) {
  Play play = in_menu();
  const Vec2 button = play.the(O_PLAY).position;
  // Presses at one point, lets a frame run so that the press shows in the scale, then releases at
  // another point.
  const auto drag = [&](Vec2 from, Vec2 to, double scale_meanwhile) {
    play.point(from);
    play.down();
    play.tick();
    EXPECT_EQ(play.the(O_PLAY).scale.x, scale_meanwhile);
    play.point(to);
    play.up();
    play.tick();
  };
  // The origin lies off the button, so this release must do nothing but bring the scale back to 1.
  drag(button, {}, 1.1);
  EXPECT_EQ(play.the(O_PLAY).scale.x, 1);
  // The press misses the button and the release hits it: the button never grows, yet it acts.
  drag({}, button, 1);
  EXPECT_EQ(play.room_name(), "M_SELECT_LEVELS_00");
}

TEST(WorldMenu, PadlocksOpenAtLevelsFourAndEight) {
  const struct {
    int world;
    int level;
    KindId control;
  } cases[]{{kWorld1, 4, O_NIGTHMARE}, {kWorld2, 8, O_TESSARIN_LFIN}};
  for (const auto& [world, opening_level, control] : cases) {
    Play play = in_menu(world);
    // Both levels are completed in the same game, so the lower one has to come first: what level 4
    // opens would still be open when level 3 was judged.
    for (const int level : {opening_level - 1, opening_level}) {
      play[global::levelxd] = level;
      play.enter_empty_room();
      play.place(P_BALL, kInMidAir);
      play.place(O_FINAL_LEVEL_01, kInMidAir);
      // The completed level leads back to the menu by itself. Waiting for has_run too means that
      // the controls are looked at after the menu's first frame.
      play.run_until([&] { return play.has(O_PLAY) && play.world().has_run(); });
      EXPECT_EQ(play.has(control), level == opening_level);
      EXPECT_EQ(play.has(O_CANDANDO), level != opening_level);
      if (world == kWorld1) {
        EXPECT_EQ(play.has(O_MENU_NIGTHMARE), level == opening_level);
      }
    }
  }
}

TEST(WorldMenu, ALockedControlIgnoresAReleaseInTheRoomsFirstFrame) {
  Play play = in_menu();
  play.point(play.the(O_CANDANDO).position);
  play.down();
  play.tick();
  // The button is still held when the room is entered anew, so the release falls in the first
  // frame of a room that never saw the press.
  play.enter(room::MENU_00);
  play.up();
  play.tick();
  EXPECT_EQ(play.room_name(), "MENU_00");
}

TEST(WorldMenu, PicturesFollowTheWorldAndTheLanguageAndStandStill) {
  Play play = in_menu(kWorld2);
  play[global::idioma] = kSpanish;
  play[global::tessarin] = 1;
  play.enter(room::MENU_01);
  // A second frame is looked at because an animated sprite would have moved on by then.
  for (int frame = 0; frame < 2; ++frame) {
    play.tick();
    EXPECT_EQ(play.the(O_HOW).frame, 3);
    for (const KindId kind : {O_PLAY, O_TITTE, O_TEXT}) EXPECT_EQ(play.the(kind).frame, 1);
  }
  // The exit button has no frame for the coming-soon world.
  play.click(O_TESSARIN_LFIN);
  for (int frame = 0; frame < 2; ++frame) {
    play.tick();
    EXPECT_EQ(play.the(O_EXIT).frame, 0);
  }
}

TEST(WorldMenu, TheCounterWritesTheBalance) {
  Play play = in_menu();
  play[global::coinsxd] = 205;
  std::vector<int> digits;
  for (const Stamp& stamp : picture_of(play).stamps) {
    // Each digit is a stamp whose picture number is the digit itself, collected in drawing order;
    // the 0 inside 205 must not be dropped.
    if (stamp.sprite == sprite::FONT_0) digits.push_back(stamp.picture);
  }
  EXPECT_THAT(digits, ElementsAre(2, 0, 5));
}

TEST(WorldMenu, LinksAndTheExitGoOutAsRequests) {
  Play play = in_menu();
  // The links leave the player in the info room, so O_ATRAS_MENU has to come before O_EXIT, which
  // stands in the menu.
  click_through(play, {O_INFO, O_FB, O_TWIT, O_CP, O_YT, O_ATRAS_MENU, O_EXIT});
  using namespace build_settings;
  const auto open = [](std::string_view page) { return "open " + std::string(page); };
  EXPECT_THAT(play.take_requests(), ElementsAre(open(kSocialPage), open(kSecondSocialPage),
                                                open(kStorePage), open(kVideoChannel), "exit"));
}

TEST(WorldMenu, DeleteRestartsTheSystemAndLosesNothing) {
  MemoryStorage storage;
  // World 2 is used because a game that had lost its progress would come back in MENU_00.
  Play play = in_menu(kWorld2, &storage);
  play[global::coinsxd] = 7;
  play.type(Key::kDelete);
  EXPECT_EQ(play.room_name(), "R_START");
  play.tick();
  EXPECT_EQ(play.room_name(), "MENU_01");
  EXPECT_EQ(play[global::coinsxd], 7);
  EXPECT_TRUE(storage.read(TABLA_SAVES.menu));
}

}  // namespace
}  // namespace brinco::game
