#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

#include "game/common/engine.hpp"

namespace brinco::game {

/// The sounds' names by number, which are also the names of their files.
inline constexpr std::array<std::string_view, 14> TABLA_SONIDOS{
    "INTROXD", "MENU_010", "MENU_020",  "MENU_030",  "DEADTH", "PRACTICA_XD", "Super_Duper",
    "One_up",  "Tresmil",  "Quincemil", "Veintemil", "Look",   "Infinity",    "Api"};

namespace sound {

/// The completion jingle.
inline constexpr SoundId INTROXD{0};
/// The songs of the three worlds' menus.
inline constexpr SoundId MENU_010{1};
inline constexpr SoundId MENU_020{2};
inline constexpr SoundId MENU_030{3};
inline constexpr SoundId DEADTH{4};
inline constexpr SoundId PRACTICA_XD{5};
/// The songs of the levels.
inline constexpr SoundId Super_Duper{6};
inline constexpr SoundId One_up{7};
inline constexpr SoundId Tresmil{8};
inline constexpr SoundId Quincemil{9};
inline constexpr SoundId Veintemil{10};
inline constexpr SoundId Look{11};
inline constexpr SoundId Infinity{12};
inline constexpr SoundId Api{13};

}  // namespace sound

inline void stop_sounds(World& world, std::initializer_list<SoundId> sounds) {
  for (const SoundId sound : sounds) world.sounds().stop(sound);
}

inline void stop_level_songs(World& world) {
  for (SoundId song = sound::Super_Duper; song <= sound::Api; song = offset(song, 1)) {
    world.sounds().stop(song);
  }
}

inline void stop_menu_songs(World& world) {
  stop_sounds(world, {sound::MENU_010, sound::MENU_020, sound::MENU_030});
}

}  // namespace brinco::game
