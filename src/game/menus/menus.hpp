#pragma once

#include <array>

#include "game/common/kind_book.hpp"

// All that the player meets outside a level. A click is the button released over a control,
// wherever it was pressed.
namespace brinco::game {

void define_menu_room(KindBook& kinds);
void define_menu_pictures(KindBook& kinds);
void define_navigation(KindBook& kinds);
void define_level_select(KindBook& kinds);
void define_settings(KindBook& kinds);
void define_skins(KindBook& kinds);

inline constexpr std::array kMenuFiles{define_menu_room,    define_menu_pictures, define_navigation,
                                       define_level_select, define_settings,      define_skins};

}  // namespace brinco::game
