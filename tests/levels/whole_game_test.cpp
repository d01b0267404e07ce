#include <fstream>
#include <sstream>

#include "game/common/level_table.hpp"
#include "replay/script.hpp"
#include "support/play.hpp"

namespace brinco::game {
namespace {

/// From a world menu into its level on the given place of the page, through it, and back.
std::string level_script(const LevelRow& level, int place) {
  std::ostringstream script;
  script << "click O_PLAY\ntick\n";
  const char* arrow = level.room < room::D_15000 ? "O_NEXT_LEVEL" : "O_NEXT_LEVEL_1";
  for (int i = 0; i < place; ++i) script << "click " << arrow << '\n';
  const std::string& room = test_content().rooms[level.room].name;
  script << "click O_LEVELS_NAME\n"
         << std::ifstream(BRINCO_RUNS_DIR "/" + room + ".replay").rdbuf() << "up\ntick 150\n";
  return script.str();
}

std::string whole_game_script() {
  constexpr int kLevelsPerWorld = 4;
  std::string script = "boot\n";
  for (int level = 0; level < std::ssize(TABLA_LEVELS); ++level) {
    if (level == kLevelsPerWorld) script += "click O_NIGTHMARE\ntick\n";
    script += level_script(TABLA_LEVELS[level], level % kLevelsPerWorld);
  }
  return script + R"(
      click O_NIGTHMARE
      tick
      click O_SHOP
      tick
      click SBALL_06   # buys it
      click O_COBS
      tick
      click SBALL_06   # puts it on
      click O_ATRAS_MENU
      tick
      click O_NIGTHMARE
      tick
      click O_TESSARIN_LFIN
      tick)";
}

TEST(WholeGame, IsPlayedThroughByItsMenusAlone) {
  Play play;
  std::istringstream script(whole_game_script());
  std::ostringstream printed;
  replay::run_script(play, script, "whole game", {printed});

  EXPECT_EQ(play.room_name(), "M_TESSARIN_COMING");
  for (int level = 1; level <= 8; ++level) EXPECT_EQ(play[global::nlvl[level]], 1) << level;
  EXPECT_EQ(play[global::muertes], 0);
  EXPECT_EQ(play[global::player[1]], 6);
  // 540 from the level ends, less the skin; the runs may pick up extra coins on the way.
  EXPECT_GE(play[global::coinsxd], 525);
}

}  // namespace
}  // namespace brinco::game
