#pragma once

#include "game/common/kind_book.hpp"

// Everything that scrolls past the vehicle, and what vehicles and triggers leave behind.
namespace brinco::game {

void define_portals(KindBook& kinds);
void define_hazards(KindBook& kinds);
void define_ground(KindBook& kinds);
void define_triggers(KindBook& kinds);
void define_effects(KindBook& kinds);
void define_coin(KindBook& kinds);
void define_teleport(KindBook& kinds);
void define_scenery(KindBook& kinds);
void define_fly_out(KindBook& kinds);

inline constexpr std::array kWorldFiles{define_portals,  define_hazards, define_ground,
                                        define_triggers, define_effects, define_coin,
                                        define_teleport, define_scenery, define_fly_out};

}  // namespace brinco::game
