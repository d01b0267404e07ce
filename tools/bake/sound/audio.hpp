#pragma once

#include <array>
#include <filesystem>
#include <span>
#include <vector>

namespace brinco::bake {

inline constexpr int kSampleRate = 44100;
inline constexpr int kChannels = 2;

/// Left and right; full scale is 1.
using Sample = std::array<float, kChannels>;
using Audio = std::vector<Sample>;

/// Both throw std::runtime_error. Reads WAV or Ogg, at the game's rate and in stereo only.
Audio read_audio(const std::filesystem::path& file);
void write_wav(const std::filesystem::path& file, const Audio& audio);

/// Integrated loudness after EBU R 128, in LUFS.
double loudness(std::span<const Sample> audio);

/// The larger of the two channels' magnitudes.
float magnitude(const Sample& sample);

}  // namespace brinco::bake
