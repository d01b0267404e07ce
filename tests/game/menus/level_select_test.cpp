/*
 * Clicks through the level select pages of both worlds and checks that arrows, name, marker and
 * start buttons agree with the selected level. kPages gives the first level and the arrows of a
 * page, and on_page() opens it from the menu, so that a check is written once for both.
 */
#include "game/common/build_settings.hpp"
#include "game/common/level_table.hpp"
#include "game/common/sprites.hpp"
#include "menu_play.hpp"

namespace brinco::game {
namespace {

struct Page {
  int world;
  int first_level;
  KindId back;
  KindId next;
};

constexpr std::array<Page, 2> kPages{{
    {kWorld1, 1, O_BACK_LEVEL, O_NEXT_LEVEL},
    {kWorld2, 5, O_BACK_LEVEL_1, O_NEXT_LEVEL_1},
}};

Play on_page(const Page& page) {
  Play play = in_menu(page.world);
  click_through(play, {O_PLAY});
  return play;
}

TEST(LevelSelect, ArrowsStopAtTheEndsOfThePage) {
  for (const Page& page : kPages) {
    Play play = on_page(page);
    play.click(page.back);
    EXPECT_EQ(play[global::levelxd], page.first_level);
    EXPECT_EQ(play.sprite_of(page.back), "sprite693");
    EXPECT_EQ(play.sprite_of(page.next), "sprite697");

    // Three clicks reach the last of four levels, and the fourth must change nothing. The click
    // back then lands on the third, so no extra step was stored up.
    click_through(play, {page.next, page.next, page.next, page.next});
    EXPECT_EQ(play[global::levelxd], page.first_level + 3);
    EXPECT_EQ(play.sprite_of(page.back), "S_BACK_LEVEL");
    EXPECT_EQ(play.sprite_of(page.next), "sprite693");

    play.click(page.back);
    EXPECT_EQ(play[global::levelxd], page.first_level + 2);
  }
}

// An arrow that leads nowhere hides its dish, which would otherwise read as a dead button.
TEST(LevelSelect, AnArrowThatLeadsNowhereCoversItsDish) {
  const auto& sprites = test_content().sprites;
  EXPECT_TRUE(sprites[sprite::sprite693].bounds.contains(
      sprites[sprites.find("ARROW_DISH").value()].bounds));
}

TEST(LevelSelect, EveryControlFollowsTheSelectedLevel) {
  for (const Page& page : kPages) {
    Play play = on_page(page);
    play[global::nlvl[page.first_level + 1]] = 1;
    for (int slot = 0; slot < 4; ++slot, play.click(page.next)) {
      // Levels count from 1 and rows from 0: slot 1 of the second page is level 6 and row 5.
      const int row = page.first_level + slot - 1;
      EXPECT_EQ(play.the(O_LEVELS_NAME).frame, row);
      EXPECT_EQ(play.the(object466).position, (Vec2{525.0 + 105 * slot, 150}));
      EXPECT_EQ(play.the(O_GG_01).frame, slot == 1 ? 1 : 0);

      play.click(O_YT_GAMEPLAY);
      EXPECT_THAT(play.take_requests(),
                  testing::ElementsAre("open " + std::string(build_settings::kLevelVideos[row])));

      for (const int run : {kNormalRun, kPracticeRun}) {
        // Starting a level leaves the page, so a copy is played and `play` stays for the next
        // slot.
        Play started = play;
        // Set to the other value first, so that the click has to set it.
        started[global::practicaxd] = 1 - run;
        started.click(run == kNormalRun ? O_LEVELS_NAME : O_PRACTICE_LEVELS);
        EXPECT_EQ(started.world().state().room, TABLA_LEVELS[row].room);
        EXPECT_EQ(started[global::practicaxd], run);
      }
    }
  }
}

}  // namespace
}  // namespace brinco::game
