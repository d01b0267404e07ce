// What a completed level pays, and how progress outlasts the program.

#include "game/common/rooms.hpp"
#include "game/common/sounds.hpp"
#include "support/memory_storage.hpp"
#include "support/test_level.hpp"

namespace brinco::game {
namespace {

using testing::ElementsAre;

using Values = std::map<std::string, int>;

// Each call stands for one start of the program; calls on the same storage find what earlier games
// saved.
Play booted(MemoryStorage& storage) {
  Play play(storage.content, &storage);
  play.boot();
  return play;
}

/// The globals that differ from those of `before`.
Values changes(const Play& play, const Play& before) {
  // Unchanged globals are left out, so comparing the result with an expected map also proves that
  // nothing else changed.
  Values changed;
  for (GlobalId id{}; index_of(id) < test_content().globals.size(); id = offset(id, 1)) {
    const int value = play.world()[id];
    if (value != before.world()[id]) changed[test_content().globals[id].name] = value;
  }
  return changed;
}

void complete(Play& play) {
  play.run_until([&] { return play.has(O_LEVEL_COMPLETED); });
}

class Progress : public testing::Test {
 protected:
  const TestLevel level{"", 2};
  // Built on the level's content, so that games booted from it know the level's room. It must
  // therefore follow level.
  MemoryStorage storage{level.content()};
};

TEST_F(Progress, EachLevelPaysItsOwnRow) {
  const std::vector<std::vector<std::string>> rewards{
      {"icobeat[9]", "icoball[9]"},
      {"iconave[9]", "icoqel[10]"},
      {"icorobot[9]", "icoestrella[10]"},
      {"icometeor[9]", "icoswing[10]", "nigth[0]"},
      {"icoarana[9]", "icowave[10]", "icobeat[10]", "icoball[10]"},
      {"icowave[9]", "icoqel[9]", "iconave[10]", "icoufo[10]"},
      {"icoestrella[9]", "icorobot[10]", "icogravi[10]", "icoarana[10]"},
      {"icoufo[9]", "icogravi[9]", "icoswing[9]", "icometeor[10]", "tessarin[0]"}};
  // Numbers 0 and 9 lie just outside the eight levels and must pay nothing, only leaving the two
  // values that every completion sets.
  for (int number = 0; number <= 9; ++number) {
    Values expected{{"tema[0]", 6}, {"interLoading", 1}};
    if (number >= 1 && number <= 8) {
      // Pay grows with the number: level 4 gives 60 coins.
      expected["coinsxd[0]"] = 15 * number;
      expected["nlvl[" + std::to_string(number) + "]"] = 1;
      for (const std::string& reward : rewards[number - 1]) expected[reward] = 1;
    }
    const Play before = level.play({{global::levelxd, number}});
    // The copy plays on while before keeps the starting globals for the comparison.
    Play play = before;
    complete(play);
    EXPECT_EQ(changes(play, before), expected) << "level " << number;
  }
}

TEST_F(Progress, EveryVehicleIsPaidAtEveryCompletion) {
  // Level 1 is already marked as completed, and still pays 15 coins for each of the two balls, 30
  // in all.
  Play play = level.play({{global::nlvl[1], 1}});
  play.place(P_BALL, kInMidAir);
  complete(play);
  // More frames under the banner show that the pay comes only once.
  play.tick(5);
  EXPECT_EQ(play[global::coinsxd], 30);
}

TEST_F(Progress, PracticePaysFiveCoinsAloneUnderItsOwnBanner) {
  // Level 4 would pay 60 coins and open the next world in a normal run; in practice it gives 5
  // coins and no reward.
  const Play before =
      level.play({{global::practicaxd, 1}, {global::idioma, 1}, {global::levelxd, 4}});
  Play play = before;
  complete(play);
  play.tick(5);
  EXPECT_EQ(changes(play, before),
            (Values{{"coinsxd[0]", 5}, {"tema[0]", 6}, {"interLoading", 1}}));
  EXPECT_EQ(play.the(O_LEVEL_COMPLETED).frame, 3);
  EXPECT_TRUE(play.is_playing(sound::INTROXD));
  EXPECT_FALSE(play.is_playing(sound::PRACTICA_XD));
}

TEST_F(Progress, TheBannerAsksForTheCardAndStandsAsLongAsTheJingle) {
  Play play = level.play({{global::menu, kWorld2}});
  complete(play);
  play.tick();
  EXPECT_THAT(play.take_requests(), ElementsAre("ad-load", "ad-show", "ad-show"));
  // The number of frames that run_until took must match the length of the jingle.
  EXPECT_EQ(play.run_until([&] { return play.room_name() == "MENU_01"; }),
            test_content().sounds[sound::INTROXD].frames);
}

TEST_F(Progress, AFirstStartReachesTheFirstMenuWithTheDefaults) {
  Play play = booted(storage);
  EXPECT_EQ(play.room_name(), "MENU_00");
  EXPECT_THAT(play.take_requests(), ElementsAre("ad-start"));

  Play zeros;
  // With every global at 0, the comparison below lists exactly the defaults that are not 0.
  std::ranges::fill(zeros.world().state().globals, 0);
  Values expected{{"velocidad[0]", kStopped}};
  for (const char* name : {"pisos[0]", "saltitos[0]", "menu[0]", "levelxd[0]", "full[1]", "capa[2]",
                           "capa[3]", "capa[4]", "glow[1]", "fondo[1]", "migos[1]"}) {
    expected[name] = 1;
  }
  for (int k = 1; k <= 20; ++k) expected["player[" + std::to_string(k) + "]"] = 1;
  EXPECT_EQ(changes(play, zeros), expected);
}

TEST_F(Progress, IsSafeFromTheBannersFirstFrameWithoutAnOrderlyEnd) {
  Play play = booted(storage);
  play[global::menu] = kWorld2;
  play[global::levelxd] = 5;
  play.enter(level.room());
  complete(play);

  // The first game neither runs on nor finishes, so the save must have been made by the time the
  // banner stood. Level 5 has paid 5 * 15 = 75 coins.
  Play next = booted(storage);
  EXPECT_EQ(next.room_name(), "MENU_01");
  EXPECT_EQ(next[global::coinsxd], 75);
  EXPECT_EQ(next[global::nlvl[5]], 1);
  EXPECT_THAT(next.take_requests(), ElementsAre("ad-start", "ad-show"));
}

TEST_F(Progress, AnOrderlyEndInMidRunKeepsItAndTheNextStartIsInAMenu) {
  // World 3 also starts again in MENU_01. The rounds share one storage, and the coins differ in
  // each, so a value left by the round before would be noticed.
  for (const auto& [world, menu] : {std::pair{1, "MENU_00"}, {2, "MENU_01"}, {3, "MENU_01"}}) {
    Play play = booted(storage);
    play.enter(level.room());
    play[global::menu] = world;
    play[global::coinsxd] = world;
    play[global::full] = kFullScreen;
    play.finish();

    Play next = booted(storage);
    EXPECT_EQ(next.room_name(), menu);
    EXPECT_EQ(next[global::coinsxd], world);
    EXPECT_TRUE(next.world().full_screen());
  }
}

TEST_F(Progress, IsNotOverwrittenByAnEndBeforeStartUpHasRestoredIt) {
  Play play(level.content(), &storage);
  play.enter(room::R_START);
  // The start room has been entered but no frame has run, so the globals are not yet the saved
  // ones. Writing them now would replace the player's progress with defaults.
  play.finish();
  EXPECT_THAT(storage.files, testing::IsEmpty());
}

// The file is a player's save and is never to be made anew: a change that fails here would cost
// players their progress.
TEST_F(Progress, ASaveOfVersionOneIsRestored) {
  // Booted before the file is put in place, so it holds the plain defaults to compare with.
  const Play fresh = booted(storage);
  storage.files["XDDDDDDD"] = read_text(BRINCO_TESTS_DIR "/game/state/version-1.save");
  const Play play = booted(storage);
  EXPECT_EQ(play.room_name(), "MENU_01");
  // Levels 1, 4 and 5 completed, a skin bought and worn, and two settings changed.
  const Values saved{{"coinsxd[0]", 135}, {"nlvl[1]", 1},      {"nlvl[4]", 1},
                     {"nlvl[5]", 1},      {"nigth[0]", 1},     {"icoball[9]", 1},
                     {"icoball[10]", 1},  {"icobeat[9]", 1},   {"icobeat[10]", 1},
                     {"icoarana[9]", 1},  {"icometeor[9]", 1}, {"icoswing[10]", 1},
                     {"icowave[10]", 1},  {"icoball[7]", 1},   {"player[1]", 7},
                     {"idioma[1]", 1},    {"glow[1]", 0},      {"menu[0]", 2},
                     {"levelxd[0]", 5},   {"tema[0]", 6},      {"interLoading", 1}};
  // The balance adds up: levels 1, 4 and 5 pay 15 + 60 + 75 = 150, and the skin cost 15, which
  // leaves 135.
  EXPECT_EQ(changes(play, fresh), saved);
}

}  // namespace
}  // namespace brinco::game
