#pragma once

#include <algorithm>
#include <array>

#include "game/common/kinds.hpp"
#include "game/common/rooms.hpp"
#include "game/common/sounds.hpp"

namespace brinco::game {

struct LevelRow {
  RoomId room{};
  KindId music_controller{};
  SoundId song{};
  int coins = 0;
  /// The skins that it wins and the world that it opens; each is set to 1.
  std::array<std::optional<GlobalId>, 5> rewards;
};

/// Levels 1 to 8.
// clang-format off
inline constexpr std::array<LevelRow, 8> TABLA_LEVELS{{
    {room::D_DUPER, C_Super, sound::Super_Duper, 15,
     {global::icobeat[9], global::icoball[9]}},
    {room::D_1UP, C_1up, sound::One_up, 30,
     {global::iconave[9], global::icoqel[10]}},
    {room::D_3000, C_Tresmil, sound::Tresmil, 45,
     {global::icorobot[9], global::icoestrella[10]}},
    {room::D_20000, C_Veintemil, sound::Veintemil, 60,
     {global::icometeor[9], global::icoswing[10], global::nigth}},
    {room::D_15000, C_Quincemil, sound::Quincemil, 75,
     {global::icoarana[9], global::icowave[10], global::icobeat[10], global::icoball[10]}},
    {room::D_TAKEALOOK, C_Take_a_Look, sound::Look, 90,
     {global::icowave[9], global::icoqel[9], global::iconave[10], global::icoufo[10]}},
    {room::D_INFINITY, C_Infinity, sound::Infinity, 105,
     {global::icoestrella[9], global::icorobot[10], global::icogravi[10], global::icoarana[10]}},
    {room::D_API, C_Api, sound::Api, 120,
     {global::icoufo[9], global::icogravi[9], global::icoswing[9], global::icometeor[10],
      global::tessarin}},
}};
// clang-format on

/// The lessons in how to play, one for each world, which are played as the levels are.
inline constexpr std::array kLessons{room::N_HOWTOPLAY_00, room::N_HOWTOPLAY_01};

/// A level or a lesson: a room in which nothing may hold up the run.
constexpr bool is_played(RoomId room) {
  return std::ranges::find(TABLA_LEVELS, room, &LevelRow::room) != TABLA_LEVELS.end() ||
         std::ranges::find(kLessons, room) != kLessons.end();
}

/// Null while global::levelxd names no level.
inline const LevelRow* selected_level(const World& world) {
  return row_of(TABLA_LEVELS, world[global::levelxd], 1);
}

/// The completed banner has a frame for each language in each kind of run.
inline std::optional<int> completed_banner_frame(const World& world) {
  constexpr int kLanguageCount = 2;
  if (!is_flag(world[global::idioma]) || !is_flag(world[global::practicaxd])) return std::nullopt;
  return world[global::practicaxd] * kLanguageCount + world[global::idioma];
}

}  // namespace brinco::game
