#pragma once

#include "game/common/globals.hpp"

// Every room, in room order. A ROOM is laid out in assets/rooms, a LEVEL in assets/levels.
// clang-format off
#define TABLA_ROOMS(ROOM, LEVEL) \
  ROOM(R_START) \
  ROOM(MENU_00) ROOM(MENU_01) ROOM(M_TESSARIN_COMING) ROOM(M_INFO) \
  ROOM(M_SELECT_LEVELS_00) ROOM(M_SELECT_LEVELS_02) ROOM(M_SETTINGS_01) ROOM(M_SETTINGS_02) \
  /* The paging buttons follow this order through the skin chooser, and through the shop */ \
  ROOM(R_BALL_00) ROOM(R_BEATS_00) ROOM(R_UFO_00) ROOM(R_ESTRELLA_00) ROOM(R_METEOR_00) \
  ROOM(R_SPIDER_00) ROOM(R_BALLDOBLE_00) ROOM(R_JETPACK_00) ROOM(R_VOIDER_00) ROOM(R_OJO_00) \
  ROOM(M_TIENDA_001) ROOM(M_TIENDA_002) ROOM(M_TIENDA_003) \
  LEVEL(N_HOWTOPLAY_00) LEVEL(N_HOWTOPLAY_01) \
  LEVEL(D_DUPER) LEVEL(D_1UP) LEVEL(D_3000) LEVEL(D_20000) \
  LEVEL(D_15000) LEVEL(D_TAKEALOOK) LEVEL(D_INFINITY) LEVEL(D_API)
// clang-format on

namespace brinco::game {
namespace room {

namespace number {
#define BRINCO_ROOM(name) name,
enum : std::uint16_t { TABLA_ROOMS(BRINCO_ROOM, BRINCO_ROOM) };
#undef BRINCO_ROOM
}  // namespace number

#define BRINCO_ROOM(name) inline constexpr RoomId name{number::name};
TABLA_ROOMS(BRINCO_ROOM, BRINCO_ROOM)
#undef BRINCO_ROOM

}  // namespace room

/// The coming-soon world has no menu to go back to, so there this does nothing.
inline void go_to_world_menu(World& world) {
  if (world[global::menu] == kWorld1) world.go_to(room::MENU_00);
  if (world[global::menu] == kWorld2) world.go_to(room::MENU_01);
}

}  // namespace brinco::game
