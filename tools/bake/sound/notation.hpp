#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/sound/harmony.hpp"

// The three small languages inside a score's strings; docs/music.md describes them.
// The parsers throw std::invalid_argument.
namespace brinco::bake {

inline constexpr int kBeatsPerBar = 4;

/// One stroke of a pattern. Its pitch may still depend on the chord and on who plays it.
struct Step {
  std::string symbol;
  double beat = 0;
  /// In beats.
  double length = 0;
  /// From 0 to 1.
  double velocity = 0;
};

struct Pattern {
  int bars = 0;
  std::vector<Step> steps;
};

using PatternBook = std::map<std::string, Pattern>;

struct ChordSpan {
  Chord chord;
  /// In beats.
  double begin = 0;
  double end = 0;
};

/// "E5 - G5 . | x.x. X..o": the symbols of a bar share it equally.
Pattern parse_pattern(const std::string& text);

/// "call*2 ... roll<": patterns one after the other, filling exactly `bars`.
Pattern parse_sequence(const std::string& text, const PatternBook& book, int bars);

/// "C | F G7": repeated to fill exactly `bars`.
std::vector<ChordSpan> parse_progression(const std::string& text, int bars);

}  // namespace brinco::bake
