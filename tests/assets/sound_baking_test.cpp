/*
 * Checks the two stages of sound baking apart from each other: text parsed and arranged into
 * notes, and raw audio mastered to a score. `one_bar` builds the score for both.
 * `five_second_tone` stands in for a render of it, so the tone's length must match that score's
 * bar and ring together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "bake/sound/arranger.hpp"
#include "bake/sound/mastering.hpp"

namespace brinco::bake {
namespace {

/// One bar at one beat a second.
Score one_bar(const Player& player, const std::string& chords, const std::string& pattern) {
  const Section section{.bars = 1,
                        .scale = parse_scale("C D E F G A B"),
                        .chords = parse_progression(chords, 1),
                        .lines = {{player, parse_pattern(pattern).steps}}};
  // Four beats of a second each, and then a second of ring, make the five seconds of audio that
  // `master` expects.
  return {.frames_per_beat = kFramesPerSecond,
          .ring_frames = kFramesPerSecond,
          .loudness = -20,
          .sections = {section}};
}

// A sine of amplitude 1/4, alike in both channels, with a period of about 63 samples.
Audio five_second_tone() {
  Audio tone(5 * kSampleRate);
  for (std::size_t index = 0; index < tone.size(); ++index) {
    tone[index].fill(static_cast<float>(std::sin(static_cast<double>(index) / 10) / 4));
  }
  return tone;
}

TEST(SoundBaking, PitchesFollowTheChords) {
  struct Case {
    bool second_voice;
    std::string chords;
    std::string pattern;
    std::vector<std::string> expected;
  };
  // With the floor at C4, the notes of G7 run D4, F4, G4, B4, D5, so "1 2 4 5" skips the G4. A
  // single "*" strikes the whole chord again when the chord changes, but "Bb3" sounds once and may
  // lie below the floor. The second voice goes a third under G5, F5 and E5, but a sixth under C5,
  // to E4.
  const std::vector<Case> cases{
      {false, "Am", "R T V O", {"A4", "C4", "E4", "A5"}},
      {false, "G7", "1 2 4 5", {"D4", "F4", "B4", "D5"}},
      {false, "C F", "*", {"C4", "E4", "G4", "C4", "F4", "A4"}},
      {false, "C F", "Bb3", {"Bb3"}},
      {true, "C", "G5 F5 E5 C5", {"E5", "D5", "C5", "E4"}},
      {true, "E", "B4 G#4", {"G#4", "E4"}},
  };
  for (const Case& given : cases) {
    const Player player{.floor = parse_pitch("C4"), .second_voice = given.second_voice};
    const Score score = one_bar(player, given.chords, given.pattern);
    std::vector<int> played;
    std::vector<int> expected;
    for (const Note& note : arrange(score)) played.push_back(note.pitch);
    for (const std::string& name : given.expected) expected.push_back(parse_pitch(name));
    EXPECT_EQ(played, expected) << given.pattern;
  }
}

TEST(SoundBaking, AChangeOfKeyLeavesTheDrumsAlone) {
  // Raised by 2, the root goes from C2 to D2 and the named E4 to F#4, while the "x" stays on the
  // floor.
  Score score = one_bar({.floor = parse_pitch("C2")}, "C", "x R E4 .");
  score.sections.front().transpose = 2;
  const std::vector<Note> notes = arrange(score);
  EXPECT_EQ(notes.at(0).pitch, parse_pitch("C2"));
  EXPECT_EQ(notes.at(1).pitch, parse_pitch("D2"));
  EXPECT_EQ(notes.at(2).pitch, parse_pitch("F#4"));
}

TEST(SoundBaking, SlipsOfThePenAreRefused) {
  for (const char* pattern : {"C4 D4 E4 F4 G4", "C D4", "x . z .", ". - x x"}) {
    EXPECT_THROW(parse_pattern(pattern), std::invalid_argument) << pattern;
  }
  const PatternBook book{{"bar", parse_pattern("x")}};
  // The book's pattern is one bar long and four bars are asked for: "bar*3" falls short, and 3 + 2
  // is one too many.
  for (const char* sequence : {"bar*3", "bar*3 ... bar*2", "barr", ""}) {
    EXPECT_THROW(parse_sequence(sequence, book, 4), std::invalid_argument) << sequence;
  }
  for (const char* chords : {"C | F | G", "H", "Cmin"}) {
    EXPECT_THROW(parse_progression(chords, 4), std::invalid_argument) << chords;
  }
}

TEST(SoundBaking, ANoteRingsOnAcrossALoopsJoin) {
  Score score = one_bar({}, "C", ".");
  score.loops = true;
  // Silent but for the fourth beat and the ring, so sound at the loop's start can only have come
  // from the ring laid over it.
  Audio last_beat_and_ring = five_second_tone();
  std::fill_n(last_beat_and_ring.begin(), 3 * kSampleRate, Sample{});

  const Audio loop = master(last_beat_and_ring, score);
  ASSERT_EQ(std::ssize(loop), 4 * kSampleRate);
  const auto ending = std::span(loop).last(kSampleRate / 2);
  const auto beginning = std::span(loop).first(kSampleRate / 2);
  EXPECT_NEAR(loudness(beginning), loudness(ending), 3);
  // The tone runs straight on from the last beat into the ring, so the loop's two ends are
  // neighbouring samples of one wave.
  EXPECT_NEAR(loop.front()[0], loop.back()[0], 0.02);
}

TEST(SoundBaking, ASpoiltRenderIsRefused) {
  const Score score = one_bar({}, "C", ".");
  const Audio silence(5 * kSampleRate);
  Audio tone = five_second_tone();
  // The tone passes as it is, so each refusal below is due to the one change made to it.
  EXPECT_NO_THROW(master(tone, score));

  EXPECT_THROW(master(silence, score), std::runtime_error);
  EXPECT_THROW(master(Audio(tone.begin(), tone.end() - 1), score), std::runtime_error);
  // The negative value catches a check of the upper bound alone. NAN compares false with any
  // limit, so it needs a test of its own. Only the second channel is spoilt.
  for (const float spoilt : {-1.01F, NAN}) {
    tone[kSampleRate][1] = spoilt;
    EXPECT_THROW(master(tone, score), std::runtime_error) << spoilt;
  }
}

}  // namespace
}  // namespace brinco::bake
