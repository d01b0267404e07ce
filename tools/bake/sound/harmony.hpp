#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brinco::bake {

/// Pitches are MIDI note numbers: C4 is 60. A pitch class is a pitch without its octave.
inline constexpr int kOctave = 12;

/// Pitch classes. A chord's are in the order root, third, fifth, seventh.
using Chord = std::vector<int>;
using Scale = std::vector<int>;

// The parsers throw std::invalid_argument.
/// As in "F#4".
int parse_pitch(std::string_view name);
/// As in "Bbm7".
Chord parse_chord(std::string_view name);
/// As in "D E F# G A B C#".
Scale parse_scale(const std::string& names);

/// The lowest pitch of a class that is not below `floor`.
int pitch_from(int floor, int pitch_class);

/// The chord's tones counted upward from `floor`, from 0. Voicing every chord from the same floor
/// keeps common tones in place and moves the other voices by the smallest step.
int chord_tone(const Chord& chord, int floor, int index);

/// What a second player puts under a melody note: a third, or a sixth where that suits the chord.
int second_voice(int melody, const Chord& chord, const Scale& scale);

}  // namespace brinco::bake
