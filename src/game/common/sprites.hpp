#pragma once

#include "game/common/engine.hpp"

// The sprites that handlers set. Each must be listed in a manifest, or the game does not load.
// A RUN stands for consecutive sprites, and its constant names the first.
// clang-format off
#define BRINCO_SPRITES(ONE, RUN) \
  /* Skins 1 to 10 of each vehicle */ \
  RUN(S_BALL, 10, "S_BALL_{1..10}") \
  RUN(S_PLAYER_01, 10, "S_PLAYER_01_{1..10}") \
  RUN(S_PLAYER_01_SALTO, 7, "S_PLAYER_01_SALTO_{1..7}") \
  RUN(S_PLAYER_02, 10, "S_PLAYER_02_{1..10}") \
  RUN(S_PLAYER_03, 10, "S_PLAYER_03_{1..10}") \
  RUN(S_PLAYER_04, 10, "S_PLAYER_04_{1..10}") \
  RUN(S_PLAYER_05, 10, "S_PLAYER_05_{1..10}") \
  RUN(S_PLAYER_05_ANTI, 10, "S_PLAYER_05_1_ANTI", "_PLAYER_05_2_ANTI", "S_PLAYER_05_{3..10}_ANTI") \
  RUN(S_PLAYER_06, 10, "S_PLAYER_06_{1..10}") \
  RUN(S_PLAYER_07, 10, "S_PLAYER_07_{1..10}") \
  RUN(S_PLAYER_08_X, 10, "S_PLAYER_08_X{1..10}") \
  RUN(S_ROBOT, 10, "S_ROBOT_{1..10}") \
  RUN(S_ANTIROBOT, 10, "S_ANTIROBOT_{1..10}") \
  RUN(S_ROBOT_VUELA, 10, "S_ROBOT_VUELA_{1..10}") \
  RUN(S_ANTIROBOT_VUELA, 10, "S_ANTIROBOT_VUELA_{1..10}") \
  RUN(S_BALL_GRAVITY, 10, "S_BALL_GRAVITY_{1..10}") \
  RUN(S_ANTIBALL_GRAVITY, 10, "S_ANTIBALL_GRAVITY_{1..10}") \
  RUN(S_UFO, 10, "S_UFO_{1..10}") \
  RUN(S_ANTIUFO, 10, "S_ANIUFO_{1..5}", "S_ANTIUFO_{6..10}") \
  RUN(S_WAVE, 10, "S_WAVE", "S_WAVE_{2..10}") \
  RUN(S_ANTIWAVE, 10, "S_ANTIWAVE", "S_ANTIWAVE_{2..10}") \
  RUN(S_NAVE, 10, "S_NAVE_{1..10}") \
  RUN(S_ANTINAVE, 10, "S_ANTINAVE_{1..10}") \
  RUN(S_SPIDER, 10, "S_SPIDER_{1..10}") \
  RUN(S_ANTISPIDER, 10, "S_ANTISPIDER_{1..10}") \
  RUN(S_METEOR, 10, "S_METEOR_{01..10}") \
  RUN(S_BEAT, 10, "S_BEAT_{01..10}") \
  RUN(S_QEL, 10, "S_QEL_{01..10}") \
  RUN(S_VOIDER_01, 10, "S_VOIDER_01_{1..10}") \
  RUN(S_VOIDER_02, 10, "S_VOIDER_02_{1..10}") \
  RUN(S_BOMB, 10, "S_BOMB_{01..10}") \
  /* The ten blocks in each of five floor styles, and the floor */ \
  RUN(SP, 50, "SP1_{01..10}", "SP2_{01..10}", "SP3_{01..10}", "SP4_{01..10}", "SP5_{01..10}") \
  ONE(FLOOR_TILE) \
  /* Portals, and the looks of touched triggers */ \
  ONE(PORTAL_ARCH) RUN(BV, 7, "BV_{00..06}") ONE(B_PORTAL) ONE(B_PATH) ONE(B_DOBLE) ONE(B_ROTA) \
  /* The screen glow at rest and flashing; the look of what is not to be seen */ \
  ONE(XDDDD) ONE(S_RESPLANDOR_XD) ONE(S_ROBOT_START) \
  /* The checkpoint diamond, the sign and the completed banner */ \
  ONE(sprite713) ONE(sprite716) ONE(S_LVL_COMPLETEDEISHIONESDRER) \
  /* The world menus */ \
  ONE(S_PLAY) ONE(S_SETTTING) ONE(S_ICONS) ONE(S_HOW) ONE(S_NIGTHMARE) ONE(S_EXIT) ONE(sprite583) \
  ONE(S_TITTLE) ONE(S_DECO_MENU_01) ONE(S_BOTON_BRAQ) ONE(sprite711) ONE(sprite704) ONE(FONT_0) \
  /* The level select; sprite697 is the next arrow and sprite693 an arrow that leads nowhere */ \
  ONE(S_BACK_LEVEL) ONE(sprite697) ONE(sprite693) ONE(s_nombre_lelve) ONE(S_BOTON_PRACTICA) \
  ONE(S_YT_GAMEPLAY) ONE(S_GG_XD) ONE(S_BASE_TITILEES_LEVELS) \
  /* The toggle, the title and panel of the settings, and the padlock on a skin */ \
  ONE(sprite582) ONE(STITTLESETTINGS) ONE(SPLANTILLA_SETTINGS) ONE(S_ICONOS_CANDADO) \
  /* What the engine and the platform draw */ \
  ONE(ELLIPSE_EFFECT) ONE(CURSOR) ONE(ICON) ONE(AD_CARD) ONE(AD_CLOSE)
// clang-format on

namespace brinco::game::sprite {

namespace number {
#define BRINCO_ONE(name) name,
#define BRINCO_RUN(name, count, ...) name, name##_LAST = name + (count)-1,
enum : std::uint16_t { BRINCO_SPRITES(BRINCO_ONE, BRINCO_RUN) kCount };
#undef BRINCO_ONE
#undef BRINCO_RUN
}  // namespace number

#define BRINCO_SPRITE(name, ...) inline constexpr SpriteId name{number::name};
BRINCO_SPRITES(BRINCO_SPRITE, BRINCO_SPRITE)
#undef BRINCO_SPRITE

}  // namespace brinco::game::sprite
