#pragma once

#include "bake/sound/audio.hpp"
#include "bake/sound/score.hpp"

namespace brinco::bake {

inline constexpr int kSamplesPerFrame = kSampleRate / kFramesPerSecond;

/// Turns Csound's render of a score into what the player hears: a whole number of frames long,
/// closed into a loop or faded out, at the score's loudness, with its peaks held down.
/// Throws std::runtime_error if the render is short, silent or clipped.
Audio master(Audio render, const Score& score);

}  // namespace brinco::bake
