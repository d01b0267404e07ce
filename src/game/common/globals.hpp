#pragma once

#include "game/common/engine.hpp"

// The global state record: ONE(constant, name in files, start-up value) and
// ARRAY(name, lowest index, highest index, start-up values).
// clang-format off
#define BRINCO_GLOBALS(ONE, ARRAY) \
  /* The run: speed index, gravity state, size index, theme, floor style, camera angle */ \
  ONE(velocidad, "velocidad[0]", 1) ONE(grav, "grav[0]", 0) ONE(scala, "scala[0]", 0) \
  ONE(tema, "tema[0]", 0) ONE(pisos, "pisos[0]", 1) ONE(angle, "angle", 0) \
  /* Vehicles: the flip latch, the spider's press latch, the piñata's charge, the glide flag */ \
  ONE(saltitos, "saltitos[0]", 1) ONE(ara, "ara[0]", 0) ONE(bomb, "bomb[0]", 0) \
  ONE(qel, "qel[0]", 0) \
  /* Progress: coins, chosen skins, completed levels, worlds 2 and 3 open */ \
  ONE(coinsxd, "coinsxd[0]", 0) ARRAY(player, 1, 20, 1) ARRAY(nlvl, 1, 8, 0) \
  ONE(nigth, "nigth[0]", 0) ONE(tessarin, "tessarin[0]", 0) \
  /* Owned skins */ \
  ARRAY(icoball, 6, 10, 0) ARRAY(icogravi, 6, 10, 0) ARRAY(icoufo, 6, 10, 0) \
  ARRAY(icoswing, 6, 10, 0) ARRAY(icowave, 6, 10, 0) ARRAY(iconave, 6, 10, 0) \
  ARRAY(icoestrella, 6, 10, 0) ARRAY(icoarana, 6, 10, 0) ARRAY(icometeor, 6, 10, 0) \
  ARRAY(icobeat, 6, 10, 0) ARRAY(icoqel, 6, 10, 0) ARRAY(icorobot, 6, 10, 0) \
  /* Navigation: world, selected level, practice run, shop mode */ \
  ONE(menu, "menu[0]", 1) ONE(levelxd, "levelxd[0]", 1) ONE(practicaxd, "practicaxd[0]", 0) \
  ONE(tienda, "tienda[0]", 0) \
  /* Settings; 1 is sound off, Spanish, a window, low detail, and for the rest "hidden" */ \
  ONE(audio, "audio[1]", 0) ONE(idioma, "idioma[1]", 0) ONE(full, "full[1]", 1) \
  ONE(low, "low[1]", 0) ARRAY(capa, 1, 4, 0, 1) ONE(efect, "efect[1]", 0) ONE(glow, "glow[1]", 1) \
  ONE(fondo_1, "fondo[1]", 1) ONE(migos, "migos[1]", 1) \
  /* Advertisements: deaths since the last one, and three values that are only written */ \
  ONE(muertes, "muertes[0]", 0) ONE(useTestAds, "useTestAds", 0) \
  ONE(bottomRight, "bottomRight", 0) ONE(interLoading, "interLoading", 0) \
  /* Written and saved, but never read */ \
  ONE(fondo, "fondo[0]", 0) ONE(fondos, "fondos[0]", 0) ONE(tema_1, "tema[1]", 0) \
  ONE(men, "men[0]", 0) ONE(claro, "claro[1]", 0) ONE(ritmo, "ritmo[1]", 0) \
  ONE(puntos, "puntos[1]", 0)
// clang-format on

namespace brinco::game {

struct GlobalArray {
  GlobalId first;
  int lowest;

  constexpr GlobalId operator[](int index) const { return offset(first, index - lowest); }
};

namespace global {

namespace number {
#define BRINCO_ONE(name, ...) name,
#define BRINCO_ARRAY(name, lowest, highest, ...) name, name##_last = name + (highest) - (lowest),
enum : std::uint16_t { BRINCO_GLOBALS(BRINCO_ONE, BRINCO_ARRAY) };
#undef BRINCO_ONE
#undef BRINCO_ARRAY
}  // namespace number

#define BRINCO_ONE(name, ...) inline constexpr GlobalId name{number::name};
#define BRINCO_ARRAY(name, lowest, ...) \
  inline constexpr GlobalArray name{GlobalId{number::name}, lowest};
BRINCO_GLOBALS(BRINCO_ONE, BRINCO_ARRAY)
#undef BRINCO_ONE
#undef BRINCO_ARRAY

/// The ad unit identifier.
inline constexpr TextId bannerId{0};

}  // namespace global

// Values of global::grav.
inline constexpr int kGravityDown = 0;
inline constexpr int kGravityUp = 1;
inline constexpr int kGravityHeld = 2;

// Values of global::scala.
inline constexpr int kNormalSize = 0;
inline constexpr int kSmallSize = 1;
inline constexpr int kLargeSize = 2;

// Values of global::velocidad.
inline constexpr int kStopped = -1;
inline constexpr int kStartingSpeed = 1;

// Values of global::menu.
inline constexpr int kWorld1 = 1;
inline constexpr int kWorld2 = 2;
inline constexpr int kComingSoonWorld = 3;

// Values of global::practicaxd.
inline constexpr int kNormalRun = 0;
inline constexpr int kPracticeRun = 1;

// Values of global::tienda.
inline constexpr int kChooseMode = 0;
inline constexpr int kBuyMode = 1;

// Values of global::idioma.
inline constexpr int kEnglish = 0;
inline constexpr int kSpanish = 1;

// Values of global::audio.
inline constexpr int kSoundOn = 0;
inline constexpr int kSoundOff = 1;

// The value of global::full that is not a window.
inline constexpr int kFullScreen = 0;

constexpr bool is_flag(int value) {
  return value == 0 || value == 1;
}

/// The row of a table for a global's value, where `lowest` is the value of its first row. A value
/// outside the table has no row, and whoever asked then changes nothing.
template <typename Table>
constexpr const typename Table::value_type* row_of(const Table& table, int value, int lowest = 0) {
  const auto place = static_cast<std::size_t>(value - lowest);
  return place < table.size() ? &table[place] : nullptr;
}

}  // namespace brinco::game
