/*
 * Reads and writes stereo audio at one fixed sample rate, and measures how loud it is. The
 * functions share no state, and nothing is resampled or mixed: a file in another format is
 * refused.
 */
#include "bake/sound/audio.hpp"

#include <ebur128.h>
#include <fmt/core.h>
#include <algorithm>
#include <cmath>
#include <memory>
#include <sndfile.hh>
#include <stdexcept>

namespace brinco::bake {
namespace {

/// The libraries take a run of samples as one run of interleaved floats.
static_assert(sizeof(Sample) == kChannels * sizeof(float));

struct MeterDeleter {
  // The library sets the pointer it is given to null, which here is just the parameter.
  void operator()(ebur128_state* meter) const { ebur128_destroy(&meter); }
};

}  // namespace

Audio read_audio(const std::filesystem::path& file) {
  SndfileHandle input(file.string());
  if (input.error() != SF_ERR_NO_ERROR) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), input.strError()));
  }
  if (input.samplerate() != kSampleRate || input.channels() != kChannels) {
    throw std::runtime_error(fmt::format("{}: not stereo at {} Hz", file.string(), kSampleRate));
  }
  Audio audio(input.frames());
  // Checking for empty audio first keeps front() valid. Since readf counts frames and not single
  // floats, its result compares directly with frames().
  if (audio.empty() || input.readf(audio.front().data(), input.frames()) != input.frames()) {
    throw std::runtime_error(fmt::format("{}: cut short", file.string()));
  }
  return audio;
}

void write_wav(const std::filesystem::path& file, const Audio& audio) {
  SndfileHandle output(file.string(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_24, kChannels,
                       kSampleRate);
  // For empty audio, at(0) throws std::out_of_range, by which time the file is already open for
  // writing.
  if (output.writef(audio.at(0).data(), std::ssize(audio)) != std::ssize(audio)) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), output.strError()));
  }
}

// Gives the integrated loudness in LUFS. Empty audio throws, while silence measures as negative
// infinity.
double loudness(std::span<const Sample> audio) {
  const std::unique_ptr<ebur128_state, MeterDeleter> meter(
      ebur128_init(kChannels, kSampleRate, EBUR128_MODE_I));
  double lufs = 0;
  if (!meter || audio.empty() ||
      ebur128_add_frames_float(meter.get(), audio.front().data(), audio.size()) !=
          EBUR128_SUCCESS ||
      ebur128_loudness_global(meter.get(), &lufs) != EBUR128_SUCCESS) {
    throw std::runtime_error("cannot measure loudness");
  }
  return lufs;
}

float magnitude(const Sample& sample) {
  // The stronger channel decides: {-0.8, 0.5} gives 0.8.
  return std::max(std::abs(sample[0]), std::abs(sample[1]));
}

}  // namespace brinco::bake
