#pragma once

#include "game/common/kind_book.hpp"

// One function for each vehicle's file.
namespace brinco::game {

void define_axolotl(KindBook& kinds);
void define_ball(KindBook& kinds);
void define_bean(KindBook& kinds);
void define_bullet(KindBook& kinds);
void define_drum(KindBook& kinds);
void define_frog(KindBook& kinds);
void define_pinata(KindBook& kinds);
void define_quetzal(KindBook& kinds);
void define_robot(KindBook& kinds);
void define_rocket(KindBook& kinds);
void define_saucer(KindBook& kinds);

inline constexpr std::array kVehicleFiles{
    define_axolotl, define_ball,    define_bean,  define_bullet, define_drum,   define_frog,
    define_pinata,  define_quetzal, define_robot, define_rocket, define_saucer,
};

}  // namespace brinco::game
