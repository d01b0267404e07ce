#include "bake/sound/mastering.hpp"

#include <fmt/core.h>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace brinco::bake {
namespace {

/// -2.5 dBFS: Vorbis overshoots, and the decoded sound must still stay under -1 dBFS.
constexpr float kCeiling = 0.75F;

/// The most by which the limiter's gain changes from one sample to the next.
constexpr float kAttackSlope = 1.0F / (0.005F * kSampleRate);
constexpr float kReleaseSlope = 1.0F / (0.15F * kSampleRate);

void scale(Sample& sample, float gain) {
  for (float& channel : sample) channel *= gain;
}

void refuse_clipping(const Audio& audio) {
  // Asked this way round, a channel that is not a number counts as clipped.
  const auto clipped = std::ranges::find_if_not(audio, [](const Sample& sample) {
    return std::abs(sample[0]) < 1 && std::abs(sample[1]) < 1;
  });
  if (clipped == audio.end()) return;
  const double seconds = static_cast<double>(clipped - audio.begin()) / kSampleRate;
  throw std::runtime_error(fmt::format("the render clips at {:.2f} s", seconds));
}

void fade_out(std::span<Sample> ring) {
  auto remaining = static_cast<float>(ring.size());
  for (Sample& sample : ring) scale(sample, --remaining / static_cast<float>(ring.size()));
}

/// What rings on after a loop's last bar belongs over its first.
void fold_ring(Audio& audio, std::size_t loop_length) {
  for (std::size_t index = loop_length; index < audio.size(); ++index) {
    for (int channel = 0; channel < kChannels; ++channel) {
      audio[index % loop_length][channel] += audio[index][channel];
    }
  }
  audio.resize(loop_length);
}

void level(Audio& audio, double target) {
  const double measured = loudness(audio);
  if (!std::isfinite(measured)) throw std::runtime_error("the render is silent");
  const auto gain = static_cast<float>(std::pow(10.0, (target - measured) / 20.0));
  for (Sample& sample : audio) scale(sample, gain);
}

/// Lowers gains until none exceeds the one before it by more than `slope`. The second lap carries
/// the end's gain over to the start, so that it does not jump where a loop joins.
template <typename Iterator>
void limit_rise(Iterator begin, Iterator end, float slope, bool loops) {
  float previous = 1;
  for (int laps = loops ? 2 : 1; laps > 0; --laps) {
    for (Iterator gain = begin; gain != end; ++gain) {
      previous = *gain = std::min(*gain, previous + slope);
    }
  }
}

/// Looks ahead instead of delaying the sound, which would take the beat off its frame.
void limit_peaks(Audio& audio, bool loops) {
  std::vector<float> gains(audio.size());
  std::ranges::transform(audio, gains.begin(), [](const Sample& sample) {
    return kCeiling / std::max(magnitude(sample), kCeiling);
  });
  limit_rise(gains.begin(), gains.end(), kReleaseSlope, loops);
  limit_rise(gains.rbegin(), gains.rend(), kAttackSlope, loops);
  for (std::size_t index = 0; index < audio.size(); ++index) scale(audio[index], gains[index]);
}

}  // namespace

Audio master(Audio render, const Score& score) {
  const auto written = static_cast<std::size_t>(written_frames(score)) * kSamplesPerFrame;
  const auto ring = static_cast<std::size_t>(score.ring_frames) * kSamplesPerFrame;
  if (render.size() < written + ring) throw std::runtime_error("the render is cut short");
  render.resize(written + ring);
  refuse_clipping(render);

  fade_out(std::span(render).last(ring));
  if (score.loops) fold_ring(render, written);
  level(render, score.loudness);
  limit_peaks(render, score.loops);
  return render;
}

}  // namespace brinco::bake
