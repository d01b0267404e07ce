#pragma once

#include "game/common/rooms.hpp"
#include "support/play.hpp"

namespace brinco::game {

/// Keeps snapshots from one Play to the next, as the save folder does between two processes.
struct MemoryStorage : Storage {
  std::map<std::string, State, std::less<>> files;

  void write(std::string_view name, std::shared_ptr<const State> snapshot) override {
    files.insert_or_assign(std::string(name), *snapshot);
  }
  std::optional<State> read(std::string_view name) override {
    const auto found = files.find(name);
    return found == files.end() ? std::nullopt : std::optional(found->second);
  }
};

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
