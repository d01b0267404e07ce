// Measures the baked sounds as the player gets them, after encoding.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "bake/sound/mastering.hpp"
#include "engine/data_file.hpp"

namespace brinco::bake {
namespace {

// An amplitude of about 0.89.
constexpr double kPeakLimit = -1;  // dBFS
constexpr double kQuietestSong = -17.5;
constexpr double kLoudestSong = -14.5;  // LUFS
// An amplitude of about 0.0056.
constexpr double kSilence = -45;        // dBFS, as a mean over half a second
constexpr int kMillisecond = kSampleRate / 1000;

// Full scale gives 0 and half of it about -6. An amplitude of 0 gives minus infinity, which fails
// a lower limit as it should.
double decibels(double amplitude) {
  return 20 * std::log10(amplitude);
}

// The audio must not be empty, as `std::ranges::max` has no answer for that.
double peak(std::span<const Sample> audio) {
  return magnitude(std::ranges::max(audio, {}, magnitude));
}

float jump(const Sample& from, const Sample& to) {
  return magnitude({to[0] - from[0], to[1] - from[1]});
}

// The mean is taken over both channels together. Empty audio gives NaN, which fails a comparison
// either way.
double rms(std::span<const Sample> audio) {
  double sum = 0;
  for (const auto& [left, right] : audio) sum += (left * left + right * right) / kChannels;
  return std::sqrt(sum / static_cast<double>(audio.size()));
}

/// Decodes a sound and checks what holds for all of them.
Audio load_checked(const std::string& name) {
  const std::string stem = BRINCO_ASSET_DIR "/sounds/" + name;
  Audio audio = read_audio(stem + ".ogg");
  // The .toml beside the sound states its length in game frames, and the decoded sound must match
  // it to the sample. The two files therefore have to be baked together.
  const double frames = engine::DataFile(stem + ".toml").root()["frames"].number();
  EXPECT_EQ(std::ssize(audio), frames * kSamplesPerFrame) << name;
  EXPECT_LT(decibels(peak(audio)), kPeakLimit) << name;
  return audio;
}

void expect_even_and_unbroken(std::span<const Sample> song) {
  const double lufs = loudness(song);
  EXPECT_GT(lufs, kQuietestSong);
  EXPECT_LT(lufs, kLoudestSong);
  constexpr std::size_t kWindow = kSampleRate / 2;
  // Windows of half a second start every quarter of a second, so a gap cannot hide by straddling
  // two of them. Less than a quarter of a second at the end may go unmeasured.
  for (std::size_t start = 0; start + kWindow <= song.size(); start += kWindow / 2) {
    EXPECT_GT(decibels(rms(song.subspan(start, kWindow))), kSilence) << start / kSampleRate << " s";
  }
}

/// How many samples after the beat (or before it, if negative) the passage swells most sharply,
/// with all its beats laid over one another.
int pulse_offset(std::span<const Sample> passage, int beat) {
  // Slot i gathers the magnitude of the samples that lie i after a beat, so the passage must begin
  // on one. What recurs with the beat adds up, and the rest evens out.
  std::vector<double> folded(beat);
  for (std::size_t index = 0; index < passage.size(); ++index) {
    folded[index % beat] += magnitude(passage[index]);
  }
  constexpr int kWindow = 20 * kMillisecond;
  // The sum over the 20 ms after the offset less that over the 20 ms before it. Adding `beat`
  // keeps the index from going negative, provided that the window is no longer than half a beat.
  const auto swell = [&](int offset) {
    double rise = 0;
    for (int step = 0; step < kWindow; ++step) {
      rise += folded[(beat + offset + step) % beat] - folded[(beat + offset - step - 1) % beat];
    }
    return rise;
  };
  // The search goes in steps of a millisecond over one beat centred on 0. It begins from 0 and
  // moves only for a strictly sharper swell, so a passage with no swell at all gives 0.
  int sharpest = 0;
  for (int offset = -beat / 2; offset < beat / 2; offset += kMillisecond) {
    if (swell(offset) > swell(sharpest)) sharpest = offset;
  }
  return sharpest;
}

// `bars` counts the level alone; what the file holds after them is the ring.
struct LevelSong {
  std::string name;
  int frames_per_beat;
  int bars;
};

class Song : public testing::TestWithParam<LevelSong> {};

TEST_P(Song, KeepsTheBeatAndDiesAway) {
  const auto& [name, frames_per_beat, bars] = GetParam();
  const Audio audio = load_checked(name);
  const int beat = frames_per_beat * kSamplesPerFrame;
  const int bar = beat * kBeatsPerBar;
  // This must stop the test, since the ring is cut a second past its start further down.
  ASSERT_GT(std::ssize(audio), bars * bar + kSampleRate);
  const auto level = std::span(audio).first(bars * bar);
  const auto ring = std::span(audio).subspan(level.size());

  expect_even_and_unbroken(level);
  // Two bars at a time show a drift that an average over the whole song would hide. The number of
  // bars must be even, or the last passage would run past the end of `level`.
  for (int first = 0; first < bars; first += 2) {
    EXPECT_LE(std::abs(pulse_offset(level.subspan(first * bar, 2 * bar), beat)), 8 * kMillisecond)
        << "bar " << first + 1;
  }
  // The half beat after the last bar must be louder than the song's average, and from one second
  // on the ring must have sunk below -35 dB.
  EXPECT_GT(rms(ring.first(beat / 2)), rms(level)) << "no final hit";
  EXPECT_LT(decibels(rms(ring.subspan(kSampleRate))), -35) << "it would clash with the jingle";
  EXPECT_LT(std::ssize(ring), 3 * kSampleRate);
}

// The beat and bars must be those that the song was baked with: they place the beats, and the line
// between level and ring. The names also become test names, so they may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Level, Song,
                         testing::Values(LevelSong{"Super_Duper", 14, 36},
                                         LevelSong{"One_up", 15, 36}, LevelSong{"Tresmil", 13, 40},
                                         LevelSong{"Veintemil", 12, 44},
                                         LevelSong{"Quincemil", 14, 40}, LevelSong{"Look", 16, 36},
                                         LevelSong{"Infinity", 12, 48}, LevelSong{"Api", 11, 60}),
                         [](const auto& song) { return song.param.name; });

class Loop : public testing::TestWithParam<std::string> {};

TEST_P(Loop, JoinsWithoutGapOrClick) {
  const Audio audio = load_checked(GetParam());
  EXPECT_GE(std::ssize(audio), 30 * kSampleRate);
  expect_even_and_unbroken(audio);

  // A fade or padding at the end would be heard as a gap at each turn of the loop.
  EXPECT_GT(decibels(rms(std::span(audio).last(5 * kMillisecond))), kSilence);
  // The join falls on a downbeat, and must be gentler than that beat's own attack.
  float attack = 0;
  // The largest step between neighbouring samples in the first 10 ms. The step from the last
  // sample to the first must stay under half of it.
  for (int index = 0; index < 10 * kMillisecond; ++index) {
    attack = std::max(attack, jump(audio[index], audio[index + 1]));
  }
  EXPECT_LT(jump(audio.back(), audio.front()), attack / 2);
}

INSTANTIATE_TEST_SUITE_P(Baked, Loop,
                         testing::Values("MENU_010", "MENU_020", "MENU_030", "PRACTICA_XD"),
                         [](const auto& song) { return song.param; });

TEST(ShortSounds, TheJingleLastsFourSeconds) {
  const Audio jingle = load_checked("INTROXD");
  EXPECT_EQ(std::ssize(jingle), 4 * kSampleRate);
  // The last second is left out, so the jingle is free to die away there.
  expect_even_and_unbroken(std::span(jingle).first(3 * kSampleRate));
}

TEST(ShortSounds, TheDeathIsSoftAndOverBeforeTheRestart) {
  const Audio death = load_checked("DEADTH");
  // The limit is 18 game frames.
  EXPECT_LE(std::ssize(death), 18 * kSamplesPerFrame);
  EXPECT_LT(loudness(death), kQuietestSong);
}

}  // namespace
}  // namespace brinco::bake
