/*
 * Declares the functions that add the vehicles, the eye's bullet and the skull's targets to a
 * KindBook, and gathers pointers to them in one array. Code that walks kVehicleFiles can define
 * them all without naming any. The pinned-vehicle helper has no entry, because the eye and the
 * skull call it themselves.
 */
#pragma once

#include "game/common/kind_book.hpp"

// One function for each vehicle's file.
namespace brinco::game {

void define_axolotl(KindBook& kinds);
void define_ball(KindBook& kinds);
void define_bean(KindBook& kinds);
void define_bullet(KindBook& kinds);
void define_butterfly(KindBook& kinds);
void define_comet(KindBook& kinds);
void define_drum(KindBook& kinds);
void define_eye(KindBook& kinds);
void define_firefly(KindBook& kinds);
void define_frog(KindBook& kinds);
void define_ghost(KindBook& kinds);
void define_hummingbird(KindBook& kinds);
void define_pinata(KindBook& kinds);
void define_quetzal(KindBook& kinds);
void define_robot(KindBook& kinds);
void define_rocket(KindBook& kinds);
void define_saucer(KindBook& kinds);
void define_skull(KindBook& kinds);
void define_spider(KindBook& kinds);
void define_star(KindBook& kinds);
void define_tap_targets(KindBook& kinds);
void define_top(KindBook& kinds);

// A new function needs a declaration above and an entry here, since the declaration alone doesn't
// put it in the list. The array's size is deduced, so no count needs changing.
inline constexpr std::array kVehicleFiles{
    define_axolotl,     define_ball,        define_bean,   define_bullet,  define_butterfly,
    define_comet,       define_drum,        define_eye,    define_firefly, define_frog,
    define_ghost,       define_hummingbird, define_pinata, define_quetzal, define_robot,
    define_rocket,      define_saucer,      define_skull,  define_spider,  define_star,
    define_tap_targets, define_top,
};

}  // namespace brinco::game
