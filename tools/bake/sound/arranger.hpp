#pragma once

#include <vector>

#include "score.hpp"

namespace brinco::bake {

struct Note {
  const Player* player = nullptr;  // points into the score
  double start = 0;                // seconds
  double length = 0;
  int pitch = 0;
  double velocity = 0;
};

/// Gives every step of the score its time and its pitches.
std::vector<Note> arrange(const Score& score);

double seconds_per_beat(const Score& score);

}  // namespace brinco::bake
