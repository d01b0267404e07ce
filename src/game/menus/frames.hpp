#pragma once

#include <vector>

#include "game/common/globals.hpp"

// Handlers for the pictures that have a frame for each world, language or setting.
namespace brinco::game {

/// Holds the frame that `frames` lists for a global's value, the first being that of `lowest`. A
/// value that is not listed leaves the frame as it is.
inline Handler frame_by(GlobalId chooser, int lowest, const std::vector<int>& frames) {
  return [=](World& world, Instance& self) {
    const int* frame = row_of(frames, world[chooser], lowest);
    self.hold_frame(frame ? *frame : self.frame);
  };
}

inline Handler frame_by_world() {
  return frame_by(global::menu, kWorld1, {0, 1});
}

inline Handler english_first() {
  return frame_by(global::idioma, kEnglish, {0, 1});
}

inline Handler spanish_first() {
  return frame_by(global::idioma, kEnglish, {1, 0});
}

}  // namespace brinco::game
