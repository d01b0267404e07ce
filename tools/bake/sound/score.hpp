#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "notation.hpp"

namespace brinco::bake {

constexpr int kFramesPerSecond = 30;

/// A seat in the band: an instrument of the orchestra and its place in the mix.
struct Player {
  std::string instrument;
  int floor = 0;  // chords are voiced upward from this pitch, and a drum is tuned to it
  bool second_voice = false;
  double gate = 0;   // the share of its written length for which a note is held
  double strum = 0;  // seconds between the notes of a chord
  double level = 0;  // dB
  double pan = 0;    // -1 to 1
  double reverb = 0;
  double echo = 0;
  double pump = 0;  // how far the kick pushes this player down, 0 to 1
};

/// What one player plays through one section.
struct Line {
  Player player;
  std::vector<Step> steps;
};

struct Section {
  int bars = 0;
  int transpose = 0;  // semitones
  Scale scale;
  std::vector<ChordSpan> chords;
  std::vector<Line> lines;
};

struct Score {
  int frames_per_beat = 0;
  bool loops = false;
  int ring_frames = 0;  // how long it sounds on after the last bar; a loop does so over its start
  double loudness = 0;  // LUFS
  std::vector<Section> sections;
};

/// Reads a score on top of the band file, whose settings, players, patterns and grooves it may use
/// or replace. A mistake throws std::runtime_error, naming file and line.
Score load_score(const std::filesystem::path& score_file, const std::filesystem::path& band_file);

/// The length of all sections together, without the ring.
int written_frames(const Score& score);

}  // namespace brinco::bake
