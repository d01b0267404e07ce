#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "game/common/globals.hpp"
#include "game/common/kinds.hpp"
#include "game/common/sprites.hpp"

namespace brinco::game {

inline constexpr int kSkinCount = 10;
/// Only so many of the frog's skins have a leaping form.
inline constexpr int kLeapingSkinCount = 7;

struct VehicleRow {
  /// Its index in global::player.
  int k = 0;
  KindId kind{};
  KindId portal{};
  /// Skin 1 under gravity down, and under gravity up where that differs.
  SpriteId family{};
  std::optional<SpriteId> inverted_family;
  /// What the names of its skin tiles begin with.
  std::string_view tiles;
  /// Which of skins 6 to 10 are owned; none where all ten are free.
  std::optional<GlobalArray> owned;
};

// clang-format off
inline constexpr std::array<VehicleRow, 20> TABLA_VEHICULOS{{
    { 1, P_BALL,       O_PLAYER_C_09, sprite::S_BALL,           {},                         "SBALL",        global::icoball},
    { 2, P_BALL_DOBLE, O_PLAYER_C_01, sprite::S_PLAYER_01,      {},                         "SBALLDOBLE"},
    { 3, P_ANTIJUMP,   O_PLAYER_C_02, sprite::S_PLAYER_02,      {},                         "SANTIJUMP"},
    { 4, P_JETPACK,    O_PLAYER_C_03, sprite::S_PLAYER_03,      {},                         "SJETPACK"},
    { 5, P_ROBOT,      O_PLAYER_C_10, sprite::S_ROBOT,          sprite::S_ANTIROBOT,        "SROBOT",       global::icorobot},
    { 6, P_GRAVITY,    O_PLAYER_C_12, sprite::S_BALL_GRAVITY,   sprite::S_ANTIBALL_GRAVITY, "SGRAVITYBALL", global::icogravi},
    { 7, P_UFO,        O_PLAYER_C_11, sprite::S_UFO,            sprite::S_ANTIUFO,          "SUFO",         global::icoufo},
    { 8, P_FLYNG,      O_PLAYER_C_05, sprite::S_PLAYER_05_ANTI, sprite::S_PLAYER_05,        "SSWING",       global::icoswing},
    { 9, P_WAVE,       O_PLAYER_C_13, sprite::S_WAVE,           sprite::S_ANTIWAVE,         "SWAVE",        global::icowave},
    {10, P_NAVE,       O_PLAYER_C_14, sprite::S_NAVE,           sprite::S_ANTINAVE,         "SNAVE",        global::iconave},
    {11, P_ESTRELLA,   O_PLAYER_C_06, sprite::S_PLAYER_06,      {},                         "SESTRELLA",    global::icoestrella},
    {12, P_SPIDER,     O_PLAYER_C_15, sprite::S_SPIDER,         sprite::S_ANTISPIDER,       "SSPIDER",      global::icoarana},
    {13, P_TELEP,      O_PLAYER_C_07, sprite::S_PLAYER_07,      {},                         "S_TELEP"},
    {14, P_OJO,        O_PLAYER_C_04, sprite::S_PLAYER_04,      {},                         "SOJO"},
    {15, P_VORBA,      O_PLAYER_C_08, sprite::S_PLAYER_08_X,    {},                         "SVORBAXD"},
    {16, P_METEOR,     O_PLAYER_C_16, sprite::S_METEOR,         {},                         "SMETEOR",      global::icometeor},
    {17, P_BEAT,       O_PLAYER_C_17, sprite::S_BEAT,           {},                         "SBEAT",        global::icobeat},
    {18, P_QEL,        O_PLAYER_C_19, sprite::S_QEL,            {},                         "SQEL",         global::icoqel},
    {19, P_VOIDER,     O_PLAYER_C_18, sprite::S_VOIDER_01,      sprite::S_VOIDER_02,        "SVOIDER"},
    {20, P_BOMB,       O_PLAYER_C_20, sprite::S_BOMB,           {},                         "SBOMB"},
}};
// clang-format on

/// The robot's flying form shares the robot's row.
constexpr const VehicleRow& vehicle_row(KindId vehicle) {
  return *std::ranges::find(TABLA_VEHICULOS, vehicle == P_VUELA ? P_ROBOT : vehicle,
                            &VehicleRow::kind);
}

constexpr const VehicleRow& vehicle_behind(KindId portal) {
  return *std::ranges::find(TABLA_VEHICULOS, portal, &VehicleRow::portal);
}

/// The family that stands for a vehicle outside play: on its portal and in the skin rooms.
constexpr SpriteId shown_family(const VehicleRow& row) {
  return row.kind == P_FLYNG ? *row.inverted_family : row.family;
}

/// The family for the gravity state; none where the row has two and an orb holds the gravity.
inline std::optional<SpriteId> family_under_gravity(const World& world, const VehicleRow& row) {
  if (!row.inverted_family || world[global::grav] == kGravityDown) return row.family;
  return world[global::grav] == kGravityUp ? row.inverted_family : std::nullopt;
}

/// The member of a family that the player chose for this vehicle, if the choice is in the family.
inline std::optional<SpriteId> chosen_skin(const World& world, const VehicleRow& row,
                                           std::optional<SpriteId> family,
                                           int members = kSkinCount) {
  const int skin = world[global::player[row.k]];
  if (!family || skin < 1 || skin > members) return std::nullopt;
  return offset(*family, skin - 1);
}

}  // namespace brinco::game
