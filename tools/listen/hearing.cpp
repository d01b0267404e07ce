#include "listen/hearing.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/ids.hpp"

namespace brinco::listen {
namespace {

constexpr std::int64_t kSamplesPerFrame = 44100 / engine::kFramesPerSecond;
constexpr std::int64_t kSearched = 2 * kSamplesPerFrame;
/// 23 ms: shorter than a frame, long enough that no other stretch of a song resembles it.
constexpr std::int64_t kWindow = 1024;
/// How alike two stretches must be to be the same sound; the other sounds of a mix lower it.
constexpr double kSameSound = 0.9;
constexpr float kFullScale = 32768;
/// Two buffers of the mixer, left and right.
constexpr std::int64_t kUnwritten = 2 * 2 * 441;

float at_or_silence(const Wave& wave, std::int64_t index) {
  return index >= 0 && index < std::ssize(wave) ? wave[index] : 0;
}

/// 1 where the two stretches are alike but for their loudness.
double likeness(const Wave& heard, std::int64_t from, const Wave& reference, std::int64_t start) {
  double both = 0;
  double heard_energy = 0;
  double reference_energy = 0;
  for (std::int64_t i = 0; i < kWindow; ++i) {
    const double a = at_or_silence(heard, from + i);
    const double b = at_or_silence(reference, start + i);
    both += a * b;
    heard_energy += a * a;
    reference_energy += b * b;
  }
  if (heard_energy == 0 || reference_energy == 0) return 0;
  return both / std::sqrt(heard_energy * reference_energy);
}

}  // namespace

Wave mono(const Samples& samples) {
  Wave wave(samples.size() / 2);
  for (std::size_t i = 0; i < wave.size(); ++i) {
    wave[i] = (static_cast<float>(samples[2 * i]) + samples[2 * i + 1]) / (2 * kFullScale);
  }
  return wave;
}

std::optional<std::int64_t> misplacement(const Wave& heard, std::int64_t at, const Wave& reference,
                                         std::int64_t expected, bool before) {
  const std::int64_t from = before ? at - kWindow : at;
  std::optional<std::int64_t> best;
  double best_likeness = kSameSound;
  for (std::int64_t shift = -kSearched; shift <= kSearched; ++shift) {
    const double alike = likeness(heard, from, reference, from - at + expected + shift);
    if (alike <= best_likeness) continue;
    best_likeness = alike;
    best = shift;
  }
  return best;
}

float peak(const Wave& heard, std::int64_t begin, std::int64_t end) {
  float loudest = 0;
  for (std::int64_t i = std::max<std::int64_t>(begin, 0); i < std::min(end, std::ssize(heard));
       ++i) {
    loudest = std::max(loudest, std::abs(heard[i]));
  }
  return loudest;
}

std::int64_t start_in_file(const Samples& file, const Samples& mixed) {
  const auto sounding = [](Sint16 sample) { return sample != 0; };
  const auto first_in_file = std::ranges::find_if(file, sounding) - file.begin();
  const auto first_mixed = std::ranges::find_if(mixed, sounding) - mixed.begin();
  const std::int64_t start = first_in_file - first_mixed;
  // The device may have been closed before it wrote the last buffer that was mixed.
  const std::int64_t written = std::min(std::ssize(mixed), std::ssize(file) - start);
  if (first_mixed == std::ssize(mixed) || start < 0 || start % 2 != 0 ||
      written < std::ssize(mixed) - kUnwritten ||
      !std::equal(mixed.begin(), mixed.begin() + written, file.begin() + start)) {
    throw std::runtime_error("the device's file does not hold what was mixed");
  }
  return start / 2;
}

}  // namespace brinco::listen
