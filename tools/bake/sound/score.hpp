#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/sound/notation.hpp"
#include "engine/ids.hpp"

namespace brinco::bake {

using engine::kFramesPerSecond;

/// A seat in the band: an instrument of the orchestra and its place in the mix.
struct Player {
  std::string instrument;
  /// Chords are voiced upward from this pitch, and a drum is tuned to it.
  int floor = 0;
  bool second_voice = false;
  /// The share of its written length for which a note is held.
  double gate = 0;
  /// Seconds between the notes of a chord.
  double strum = 0;
  /// In dB.
  double level = 0;
  /// From -1 to 1.
  double pan = 0;
  double reverb = 0;
  double echo = 0;
  /// How far the kick pushes this player down, 0 to 1.
  double pump = 0;
};

/// What one player plays through one section.
struct Line {
  Player player;
  std::vector<Step> steps;
};

struct Section {
  int bars = 0;
  /// In semitones.
  int transpose = 0;
  Scale scale;
  std::vector<ChordSpan> chords;
  std::vector<Line> lines;
};

struct Score {
  int frames_per_beat = 0;
  bool loops = false;
  /// How long it sounds on after the last bar; a loop does so over its start.
  int ring_frames = 0;
  /// In LUFS.
  double loudness = 0;
  std::vector<Section> sections;
};

/// Reads a score on top of the band file, whose settings, players, patterns and grooves it may use
/// or replace. A mistake throws std::runtime_error, naming file and line.
Score load_score(const std::filesystem::path& score_file, const std::filesystem::path& band_file);

/// The length of all sections together, without the ring.
int written_frames(const Score& score);

}  // namespace brinco::bake
