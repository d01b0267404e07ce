#include "bake/sound/arranger.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace brinco::bake {
namespace {

/// Triplets do not add up exactly, so times closer than this many beats are the same time.
constexpr double kSameBeat = 1e-6;

/// Players lean on the beat; without that a run of equal notes sounds typed.
constexpr double kOffBeatWeight = 0.92;

/// Root, third, fifth.
constexpr std::string_view kChordDegrees = "RTV";

bool is_written_note(const Step& step) {
  return step.symbol.front() >= 'A' && step.symbol.front() <= 'G';
}

bool is_drum_stroke(const Step& step) {
  return step.symbol == "x";
}

bool follows_chords(const Step& step) {
  return !is_written_note(step) && !is_drum_stroke(step);
}

std::vector<int> whole_chord(const Chord& chord, int floor) {
  std::vector<int> pitches;
  for (const int pitch_class : chord) pitches.push_back(pitch_from(floor, pitch_class));
  std::ranges::sort(pitches);
  return pitches;
}

std::vector<int> pitches_of(const Step& step, const Player& player, const Chord& chord,
                            const Scale& scale) {
  if (is_written_note(step)) {
    const int melody = parse_pitch(step.symbol);
    return {player.second_voice ? second_voice(melody, chord, scale) : melody};
  }
  if (is_drum_stroke(step)) return {player.floor};
  const char symbol = step.symbol.front();
  if (symbol == '*') return whole_chord(chord, player.floor);
  if (symbol == 'O') return {pitch_from(player.floor, chord.front()) + kOctave};
  if (const auto degree = kChordDegrees.find(symbol); degree != std::string_view::npos) {
    return {pitch_from(player.floor, chord.at(degree))};
  }
  return {chord_tone(chord, player.floor, symbol - '1')};
}

double metric_weight(double beat) {
  return std::abs(beat - std::round(beat)) < kSameBeat ? 1.0 : kOffBeatWeight;
}

/// The step's notes, timed from the start of its section. A step that takes its pitch from the
/// chords is struck again when the chord changes under it.
std::vector<Note> play(const Step& step, const Player& player, const Section& section,
                       double beat_seconds) {
  const double step_end = step.beat + step.length;
  const int shift = is_drum_stroke(step) ? 0 : section.transpose;
  std::vector<Note> notes;
  for (const ChordSpan& span : section.chords) {
    if (span.end < step.beat + kSameBeat || span.begin > step_end - kSameBeat) continue;
    const double begin = std::max(step.beat, span.begin);
    const double end = follows_chords(step) ? std::min(step_end, span.end) : step_end;
    double start = begin * beat_seconds;
    for (const int pitch : pitches_of(step, player, span.chord, section.scale)) {
      notes.push_back({&player, start, (end - begin) * beat_seconds * player.gate, pitch + shift,
                       step.velocity * metric_weight(begin)});
      start += player.strum;
    }
    if (!follows_chords(step)) break;
  }
  return notes;
}

}  // namespace

std::vector<Note> arrange(const Score& score) {
  std::vector<Note> notes;
  int bar = 0;
  for (const Section& section : score.sections) {
    const double section_start = bar * kBeatsPerBar * seconds_per_beat(score);
    for (const Line& line : section.lines) {
      for (const Step& step : line.steps) {
        for (Note note : play(step, line.player, section, seconds_per_beat(score))) {
          note.start += section_start;
          notes.push_back(note);
        }
      }
    }
    bar += section.bars;
  }
  return notes;
}

double seconds_per_beat(const Score& score) {
  return static_cast<double>(score.frames_per_beat) / kFramesPerSecond;
}

}  // namespace brinco::bake
