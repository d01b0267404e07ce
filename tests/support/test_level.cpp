/*
 * Turns a level drawn as text in a test into a room that can be played. The layout is joined with
 * a fixed head and read with a small legend, and the resulting room is added to the level's own
 * copy of the game's content. Each call of play() then starts a new game in that room.
 */
#include "support/test_level.hpp"

#include <fmt/core.h>

namespace brinco::game {
namespace {

constexpr std::string_view kLegend = R"(
[cells]
"%" = { kind = "OP_09" }
"^" = { kind = "O_ENE_01" }
"$" = { kind = "MONEDA_EXTRA" }
"!" = { kind = "O_DIAMANTE_XD" }
"[" = { kind = "O_TELEPORT_ENTRA" }
"]" = { kind = "O_TELEPORT_SALE" }
"h" = { kind = "O_COL_25", y = -10 }

[gates]
comet = { kind = "O_PLAYER_C_16" }
slow = { kind = "OT_VELOCIDAD_00" }
fast = { kind = "OT_VELOCIDAD_03" }
fastest = { kind = "OT_VELOCIDAD_06" }
red = { kind = "OT_TEMA_03" }
stone = { kind = "OT_PISOS_03" }
turn = { kind = "O_ROTA_90" }
)";

// Goes through fmt::format, which fills the two places in order; any other brace would have to be
// doubled.
constexpr std::string_view kHead = R"(
frames_per_beat = {}
beats = {}
steadiness = 4
music = "C_Super"
vehicle = "P_BALL"
background = "LEVEL_1"
intro = "INTRO_1"
)";

Level read_test_level(std::string_view layout, int beats) {
  // The head's keys must come before the first table, so the head goes in as parsed values and
  // leaves the layout its own line numbers.
  toml::table file = toml::parse(layout, std::string_view("TEST.toml"));
  for (const auto& [key, value] :
       toml::parse(fmt::format(kHead, TestLevel::kFramesPerBeat, beats))) {
    // insert() does not overwrite, so a key that the layout sets itself wins over the head.
    file.insert(key, value);
  }
  const Legend legend = read_legend(test_content(), DataFile(kLegend, "legend").root());
  return read_level(test_content(), legend, "TEST", Value(file));
}

}  // namespace

// The room is added to the copy, so the shared content stays as it is. Members are initialised in
// the order of their declaration, so content_ and level_ must be declared before room_.
TestLevel::TestLevel(std::string_view layout, int beats)
    : content_(test_content()),
      level_(read_test_level(layout, beats)),
      room_(content_.rooms.add(level_.room)) {}

Play TestLevel::play(std::initializer_list<std::pair<GlobalId, int>> globals) const {
  Play play(content_);
  // Set before the room is entered, so that whatever happens on entry already sees these values.
  for (const auto& [global, value] : globals) play[global] = value;
  play.enter(room_);
  return play;
}

// In the order of the room's placements, and empty if the kind does not occur.
std::vector<Vec2> TestLevel::places_of(KindId kind) const {
  std::vector<Vec2> places;
  for (const Placement& placement : content_.rooms[room_].placements) {
    if (placement.kind == kind) places.push_back(placement.at.position);
  }
  return places;
}

}  // namespace brinco::game
