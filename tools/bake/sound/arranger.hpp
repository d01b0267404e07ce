#pragma once

#include <vector>

#include "bake/sound/score.hpp"

namespace brinco::bake {

struct Note {
  /// Points into the score.
  const Player* player = nullptr;
  /// In seconds.
  double start = 0;
  double length = 0;
  int pitch = 0;
  double velocity = 0;
};

/// Gives every step of the score its time and its pitches.
std::vector<Note> arrange(const Score& score);

double seconds_per_beat(const Score& score);

}  // namespace brinco::bake
