#pragma once

#include "game/common/kind_book.hpp"

// One function for each vehicle's file.
namespace brinco::game {

void define_ball(KindBook& kinds);
void define_bullet(KindBook& kinds);

inline constexpr std::array kVehicleFiles{define_ball, define_bullet};

}  // namespace brinco::game
