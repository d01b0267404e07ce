/*
 * Gives each kind of object a fixed number and names the runs of neighbouring numbers that are
 * handled alike. The list is a macro that takes another macro, so the same rows become constants
 * here and name strings in name_of. KindRange works on the numbers alone: it loops by counting up
 * and tests membership by comparing. Renumbering a kind can therefore move it into or out of a
 * range, or change its place within one.
 */
#pragma once

#include "game/common/engine.hpp"

// Every kind of object, with its number. Collisions are handled by rising number.
// clang-format off
#define BRINCO_KINDS(X) \
  /* Start-up, music and the run */ \
  X(O_ENTRADA_LEVEL, 0) X(O_VARIABLES, 1) X(C_1up, 2) X(C_Tresmil, 3) X(C_Super, 4) X(S_MENU, 5) \
  X(C_Veintemil, 6) X(C_Take_a_Look, 7) X(C_Quincemil, 8) X(C_Infinity, 9) X(C_Api, 10) \
  X(O_FINAL_LEVEL_01, 74) X(O_FINAL_PRACTICA, 75) X(P_MUERTE, 165) X(O_PRACTICA_SISTEM, 169) \
  X(O_CONTROL_DE_BOTONES, 172) X(O_CONTROL_TEMBLOR, 173) X(O_TEMA, 175) X(O_PARTICULA_MOUSE, 185) \
  X(objShowInterstitial, 186) X(objLoadInterstitial, 187) X(O_DIAMANTE_XD, 502) \
  X(O_DIAMANTE_PRACTICA, 503) X(O_LEVEL_COMPLETED, 504) X(object667, 667) \
  /* Mode portals */ \
  X(O_PLAYER_C_01, 11) X(O_PLAYER_C_02, 12) X(O_PLAYER_C_03, 13) X(O_PLAYER_C_04, 14) \
  X(O_PLAYER_C_05, 15) X(O_PLAYER_C_06, 16) X(O_PLAYER_C_07, 17) X(O_PLAYER_C_08, 18) \
  X(O_PLAYER_C_09, 19) X(O_PLAYER_C_10, 20) X(O_PLAYER_C_11, 21) X(O_PLAYER_C_12, 22) \
  X(O_PLAYER_C_13, 23) X(O_PLAYER_C_14, 24) X(O_PLAYER_C_15, 25) X(O_PLAYER_C_16, 26) \
  X(O_PLAYER_C_17, 27) X(O_PLAYER_C_18, 28) X(O_PLAYER_C_19, 29) X(O_PLAYER_C_20, 30) \
  /* Hazards */ \
  X(O_ENE_01, 32) X(O_ENE_02, 33) X(O_ENE_03, 34) X(O_ENE_04, 35) X(O_ENE_05, 36) X(O_ENE_06, 37) \
  X(O_ENE_07, 38) X(O_ENE_08, 39) X(O_ENE_09, 40) X(O_ENE_10, 41) X(O_ENE_11, 42) X(O_ENE_12, 43) \
  X(O_ENE_13, 44) X(O_ENE_14, 45) X(O_ENE_15, 46) X(O_ENE_16, 47) X(O_ENE_17, 48) X(O_ENE_18, 49) \
  X(O_ENE_19, 50) X(O_ENE_20, 51) X(O_ENE_21, 52) X(O_ENE_22, 53) X(O_ENE_23, 54) X(O_ENE_24, 55) \
  X(O_ENE_25, 56) X(O_ENE_26, 57) X(O_ENE_QEL, 135) X(O_ENE_EXTRA, 179) \
  /* Blocks, the floor and floor styles */ \
  X(OP_01, 58) X(OP_02, 59) X(OP_03, 60) X(OP_04, 61) X(OP_05, 62) X(OP_06, 63) X(OP_07, 64) \
  X(OP_08, 65) X(OP_09, 66) X(OP_10, 67) X(O_PISO_31, 176) X(OT_PISOS_01, 68) X(OT_PISOS_02, 69) \
  X(OT_PISOS_03, 70) X(OT_PISOS_04, 71) X(OT_PISOS_05, 72) \
  /* The teleport chain and the coin */ \
  X(O_TELEPORT_ENTRA, 73) X(O_TELEPORT_SALE, 76) X(O_INTERMEDIARIO, 181) X(O_TELEP_CREA, 182) \
  X(O_TELEPORT_BALL, 183) X(O_TELEPORT_ARA_A, 184) X(MONEDA_EXTRA, 77) \
  /* Speed, size and gravity */ \
  X(OT_VELOCIDAD_00, 78) X(OT_VELOCIDAD_01, 79) X(OT_VELOCIDAD_02, 80) X(OT_VELOCIDAD_03, 81) \
  X(OT_VELOCIDAD_04, 82) X(OT_VELOCIDAD_05, 83) X(OT_VELOCIDAD_06, 84) X(OT_SCALA_01, 85) \
  X(OT_SCALA_00, 86) X(OT_SCALA_02, 87) X(OT_GRAV_01, 88) X(OT_GRAV_00, 89) X(ORBE_AMARILLO, 90) \
  X(OT_SCALA_APLICA, 178) \
  /* Orbs */ \
  X(ORBE_SALTO_30, 91) X(ORBE_SALTO_25, 92) X(ORBE_ANTI_03, 93) X(ORBE_ANTI_30, 94) \
  X(ORBE_SALTO_50, 95) X(ORBE_GRAV_02, 96) X(ORBE_CAIDA_50, 97) X(ORBE_BLANCO, 98) \
  /* Themes */ \
  X(O_TEMA_BLANCO, 99) X(OT_TEMA_01, 100) X(OT_TEMA_02, 101) X(OT_TEMA_03, 102) \
  X(OT_TEMA_04, 103) X(OT_TEMA_05, 104) X(OT_TEMA_06, 105) X(OT_TEMA_07, 106) X(OT_TEMA_08, 107) \
  X(OT_TEMA_09, 108) X(OT_TEMA_10, 109) X(OT_TEMA_11, 110) X(OT_TEMA_12, 111) X(OT_TEMA_13, 112) \
  X(OT_TEMA_14, 113) X(OT_TEMA_15, 114) \
  /* Pads and duals */ \
  X(O_PATH_SALTO_50, 115) X(O_PATH_SALTO_25, 116) X(O_PATH_SALTO_40, 117) X(O_PATH_ANTI_10, 118) \
  X(O_PATH_AMARILLO, 119) X(O_DOBLE_CREA, 120) X(O_DOBLE_ELIMINA, 121) \
  /* Rotation */ \
  X(O_ROTA_45, 122) X(O_ROTA_90, 123) X(O_ROTA_135, 124) X(O_ROTA_180, 125) X(O_ROTA_225, 126) \
  X(O_ROTA_270, 127) X(O_ROTA_315, 128) X(O_ROTA_360, 129) X(O_ROTA_CONTINUA, 130) \
  X(O_ROTA_ANTICONTINUA, 131) X(O_ROTA_FIJA, 132) X(O_CONTROL_01, 166) X(O_CONTROL_02, 167) \
  X(O_CONTROL_DE_ROTACIONES, 168) \
  /* Effects */ \
  X(ok, 133) X(O_PORTAL_VACIO, 134) X(ESTELA_WAVE, 136) X(RAYO, 137) X(O_PARTICULA_ELLIPSE, 138) \
  X(S_RASTRO_ARA_A, 139) X(O_PLAYER_FINAL, 140) X(O_BRILLO, 170) X(O_CONTROL_PARTICULAS, 171) \
  /* Vehicles */ \
  X(P_METEOR, 142) X(P_NAVE, 143) X(P_BALL, 144) X(P_SPIDER, 145) X(P_BEAT, 146) X(P_WAVE, 147) \
  X(P_QEL, 148) X(P_ROBOT, 149) X(P_VUELA, 150) X(P_JETPACK, 151) X(P_FLYNG, 152) X(P_BOMB, 153) \
  X(P_VOIDER, 154) X(P_UFO, 155) X(P_OJO, 156) X(P_TELEP, 157) X(P_VORBA, 158) \
  X(P_BALL_DOBLE, 159) X(P_ANTIJUMP, 160) X(P_GRAVITY, 161) X(P_ESTRELLA, 162) \
  /* Tap targets and bullets */ \
  X(O_PLAY_P08, 31) X(SPACE_FUNCION_VORBA, 141) X(P_DEATH_P08, 163) X(P_BALL_P03, 164) \
  X(MATA_BALA_P03, 174) \
  /* Menus: what every room holds, and pictures */ \
  X(object437, 437) X(O_CONTADOR_DE_MONEDAS, 430) X(O_MENU_BACKDROP, 431) X(O_PICTURE, 432) \
  X(O_TEXT, 433) X(O_TITTE, 434) X(O_DECO_MENU_01, 435) X(O_BOTON_FEPO, 436) \
  X(S_TESSARIN_COMING, 455) X(O_INFO_LOL, 456) X(object651, 651) \
  /* Menus: buttons, links and the padlock */ \
  X(O_NIGTHMARE, 438) X(O_TESSARIN_LFIN, 439) X(O_PLAY, 440) X(O_SETTINGS, 441) X(O_COBS, 442) \
  X(O_HOW, 443) X(O_EXIT, 444) X(O_ATRAS_MENU, 445) X(O_SHOP, 446) X(object644, 644) \
  X(O_INFO, 447) X(O_BACK_ROOM, 448) X(O_NEXT_ROOM, 449) X(O_FB, 450) X(O_TWIT, 451) X(O_CP, 452) \
  X(O_YT, 453) X(O_CANDANDO, 454) X(O_MENU_NIGTHMARE, 457) \
  /* Menus: the level select */ \
  X(O_BACK_LEVEL, 460) X(O_NEXT_LEVEL, 461) X(O_BACK_LEVEL_1, 462) X(O_NEXT_LEVEL_1, 463) \
  X(O_LEVELS_NAME, 464) X(O_PRACTICE_LEVELS, 465) X(object466, 466) X(O_YT_GAMEPLAY, 467) \
  X(O_GG_01, 468) X(O_BASE_TITILEES_LEVELS, 469) \
  /* Menus: the settings. The skin objects are numbered in menus/skins.cpp */ \
  X(C_CAPA_01, 470) X(C_CAPA_02, 471) X(C_CAPA_03, 472) X(C_CAPA_04, 473) X(C_EFECTOS, 474) \
  X(C_FONDO, 475) X(C_GLOW, 476) X(C_ENEMIGOS, 477) X(C_FULLSCREEN, 478) X(C_SONIDO, 479) \
  X(C_ESPANOL, 480) X(C_LOWDETAIL, 481) X(O_SETTINGS_CONTROL, 482) X(S_TITTLE_SETTINGS, 483) \
  X(PLANTILLA_SETTINGS, 484) \
  /* Scenery and the effect zone */ \
  X(O_CREA_01, 206) X(O_COLLISION_GENERAL, 207) X(O_EFECT_01, 208) X(O_ELIMINA_01, 209) \
  X(O_ESP_03, 210) X(O_ESP_04, 211) X(O_ESP_06, 212) X(O_COL_09, 213) X(O_COL_21, 214) \
  X(O_COL_25, 215) X(O_COL_28, 216) X(O_COL_29, 217) X(O_COL_31, 218) X(object425, 425)
// clang-format on

namespace brinco::game {

// The number comes from the row and not from its position, so rows may be grouped by topic and
// leave gaps. Two rows with one number would still compile here, but give a duplicate case in
// name_of.
#define BRINCO_KIND(name, number) inline constexpr KindId name{number};
BRINCO_KINDS(BRINCO_KIND)
#undef BRINCO_KIND

/// A run of consecutive object numbers, or a single kind.
class KindRange {
 public:
  // Has just what a range-based for loop needs: dereference, increment and comparison. The
  // increment returns nothing, so this does not meet the requirements of the standard iterator
  // algorithms.
  struct Iterator {
    KindId kind;

    constexpr KindId operator*() const { return kind; }
    // Steps to the next number, whether or not a kind is listed under it, so a range should not
    // span a gap in the list.
    constexpr void operator++() { kind = offset(kind, 1); }
    // The loop's != is derived from this by the language.
    constexpr bool operator==(const Iterator&) const = default;
  };

  // Both ends belong to the range, and first must not come after last: the loop stops only on
  // meeting end() exactly, and counting up from a later number would step away from it.
  constexpr KindRange(KindId first, KindId last) : first_(first), last_(last) {}
  // Left implicit so that a lone kind can be passed where a range is expected, as in answer or
  // ignore. P_BALL alone begins at 144 and ends at 145, which makes one pass.
  constexpr KindRange(KindId only) : KindRange(only, only) {}

  constexpr Iterator begin() const { return {first_}; }
  // One past the last kind. For kVehicles this is 163, the number of P_DEATH_P08, which the loop
  // reaches but does not visit.
  constexpr Iterator end() const { return {offset(last_, 1)}; }
  constexpr bool contains(KindId kind) const { return first_ <= kind && kind <= last_; }
  /// 0 for the first of the run.
  constexpr int place_of(KindId kind) const {
    // Does not check that the kind is in the range: one before it gives a negative place, one
    // after it a place beyond the last. In kHazards, O_ENE_03 gives 34 - 32 = 2.
    return static_cast<int>(kind) - static_cast<int>(first_);
  }

 private:
  KindId first_;
  KindId last_;
};

inline constexpr KindRange kModePortals{O_PLAYER_C_01, O_PLAYER_C_20};
// Numbers 32 to 57. O_ENE_QEL (135) and O_ENE_EXTRA (179) lie outside, so what is set for this
// range does not reach them.
inline constexpr KindRange kHazards{O_ENE_01, O_ENE_26};
// O_PISO_31 (176) is not included, though it is listed with the blocks.
inline constexpr KindRange kBlocks{OP_01, OP_10};
inline constexpr KindRange kFloorStyles{OT_PISOS_01, OT_PISOS_05};
inline constexpr KindRange kSpeedPortals{OT_VELOCIDAD_00, OT_VELOCIDAD_06};
/// The size portals and the gravity portals.
inline constexpr KindRange kRings{OT_SCALA_01, OT_GRAV_00};
// The last two of kRings. OT_GRAV_01 has the lower number, so place_of gives 0 for it and 1 for
// OT_GRAV_00, the reverse of the digits in their names.
inline constexpr KindRange kGravityPortals{OT_GRAV_01, OT_GRAV_00};
// Numbers 91 to 97, which leaves out ORBE_AMARILLO (90) just before and ORBE_BLANCO (98) just
// after.
inline constexpr KindRange kOrbs{ORBE_SALTO_30, ORBE_CAIDA_50};
// Sixteen kinds, as many as TABLA_TEMA has colours.
inline constexpr KindRange kThemes{O_TEMA_BLANCO, OT_TEMA_15};
// O_PATH_AMARILLO (119) follows directly but is not part of the run.
inline constexpr KindRange kPads{O_PATH_SALTO_50, O_PATH_ANTI_10};
inline constexpr KindRange kDuals{O_DOBLE_CREA, O_DOBLE_ELIMINA};
// The angle in the name is 45 times the place plus one: O_ROTA_135 has place 124 - 122 = 2, and 3
// * 45 = 135.
inline constexpr KindRange kFixedRotations{O_ROTA_45, O_ROTA_360};
// O_ROTA_FIJA (132) comes next and belongs to neither rotation range.
inline constexpr KindRange kContinuousRotations{O_ROTA_CONTINUA, O_ROTA_ANTICONTINUA};
// Holds 21 kinds against the 20 rows of TABLA_VEHICULOS, because P_VUELA has a number of its own
// but shares the robot's row. The table also has another order, so find a row with vehicle_row and
// not with place_of.
inline constexpr KindRange kVehicles{P_METEOR, P_ESTRELLA};

}  // namespace brinco::game
