/*
 * Turns the names of notes, chords and scales into numbers and picks pitches that fit them. The
 * three parsers go through spell, which leaves the octave or the chord's quality as a suffix.
 * Chords and scales are stored wrapped to 0 to 11, so holds can test a pitch of any octave.
 */
#include "bake/sound/harmony.hpp"

#include <fmt/core.h>
#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>

#include "bake/sound/text.hpp"

namespace brinco::bake {
namespace {

/// A to G.
constexpr std::array kLetterSemitones{9, 11, 0, 2, 4, 5, 7};
constexpr std::array kThirds{3, 4};
constexpr std::array kThirdsAndSixths{3, 4, 8, 9};
constexpr int kFourth = 5;

const std::map<std::string_view, std::vector<int>> kChordShapes{
    {"", {0, 4, 7}},       {"m", {0, 3, 7}},        {"dim", {0, 3, 6}}, {"7", {0, 4, 7, 10}},
    {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"sus", {0, 5, 7}},
};

// The remainder of a negative number is negative in C++, so 12 is added before the second one: -1
// becomes 11.
int class_of(int pitch) {
  return (pitch % kOctave + kOctave) % kOctave;
}

bool holds(const std::vector<int>& classes, int pitch) {
  return std::ranges::find(classes, class_of(pitch)) != classes.end();
}

/// A letter with its accidental, as semitones above C, and the text that follows them.
struct Spelling {
  int semitones;
  std::string_view suffix;
};

// The semitones are not wrapped, so Cb is -1: parse_pitch then puts Cb4 at 59, just below C4,
// while the other parsers wrap it.
Spelling spell(std::string_view name) {
  if (name.empty() || name.front() < 'A' || name.front() > 'G') {
    throw std::invalid_argument(fmt::format("'{}' does not start with a note's letter", name));
  }
  const int natural = kLetterSemitones.at(name.front() - 'A');
  const std::string_view suffix = name.substr(1);
  if (suffix.starts_with('#')) return {natural + 1, suffix.substr(1)};
  if (suffix.starts_with('b')) return {natural - 1, suffix.substr(1)};
  return {natural, suffix};
}

std::optional<int> first_below(int melody, std::span<const int> intervals,
                               const std::vector<int>& classes) {
  for (const int interval : intervals) {
    if (holds(classes, melody - interval)) return melody - interval;
  }
  return std::nullopt;
}

}  // namespace

int parse_pitch(std::string_view name) {
  const auto [semitones, octave] = spell(name);
  if (octave.size() != 1 || std::isdigit(static_cast<unsigned char>(octave.front())) == 0) {
    throw std::invalid_argument(fmt::format("the note '{}' needs an octave", name));
  }
  return (octave.front() - '0' + 1) * kOctave + semitones;
}

Chord parse_chord(std::string_view name) {
  const auto [root, quality] = spell(name);
  const auto shape = kChordShapes.find(quality);
  if (shape == kChordShapes.end()) {
    throw std::invalid_argument(fmt::format("unknown chord '{}'", name));
  }
  Chord chord;
  for (const int interval : shape->second) chord.push_back(class_of(root + interval));
  return chord;
}

Scale parse_scale(const std::string& names) {
  Scale scale;
  for (const std::string& name : words_of(names)) scale.push_back(class_of(spell(name).semitones));
  return scale;
}

// From a floor of 62, class 0 is 10 steps up, at 72.
int pitch_from(int floor, int pitch_class) {
  return floor + class_of(pitch_class - floor);
}

// Needs a chord with tones and an index from 0 up, or the search finds no end. From 60, C major
// gives 60, 64, 67, then 72.
int chord_tone(const Chord& chord, int floor, int index) {
  for (int pitch = floor;; ++pitch) {
    if (holds(chord, pitch) && index-- == 0) return pitch;
  }
}

// Over C major, 64 gets 60, and 60 gets the sixth below, 52. Over Csus neither fits under 60,
// which gets the fourth, 55. A passing 62 over C major finds no chord tone and takes 59 from the
// scale.
int second_voice(int melody, const Chord& chord, const Scale& scale) {
  if (holds(chord, melody)) {
    return first_below(melody, kThirdsAndSixths, chord).value_or(melody - kFourth);
  }
  if (const auto third = first_below(melody, kThirds, chord)) return *third;
  return first_below(melody, kThirds, scale).value_or(melody - kThirds.front());
}

}  // namespace brinco::bake
