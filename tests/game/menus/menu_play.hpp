#pragma once

#include "game/common/rooms.hpp"
#include "support/memory_storage.hpp"

namespace brinco::game {

/// A game that shows the menu of a world, with nothing yet heard of its requests.
inline Play in_menu(int world = kWorld1, Storage* storage = nullptr) {
  Play play(storage);
  play.boot();
  if (world == kWorld2) {
    play[global::nigth] = 1;
    play[global::menu] = kWorld2;
    play.enter(room::MENU_01);
    play.tick();
  }
  play.take_requests();
  return play;
}

/// Clicks each control in turn, letting every room that is reached run its first frame.
inline void click_through(Play& play, std::initializer_list<KindId> controls) {
  for (const KindId control : controls) {
    play.click(control);
    play.tick();
  }
}

}  // namespace brinco::game
