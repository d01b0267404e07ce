#pragma once

#include <optional>

#include "listen/stage.hpp"

// Finding sounds in what the audio device was given.
namespace brinco::listen {

/// Left and right together, at full scale 1.
using Wave = std::vector<float>;

Wave mono(const Samples& samples);

/// How many samples before or after `expected` of `reference` the sound at `at` lies, or none if
/// it matches nowhere within two frames. `before` looks at the sound that ends at `at`, else at the
/// sound that begins there.
std::optional<std::int64_t> misplacement(const Wave& heard, std::int64_t at, const Wave& reference,
                                         std::int64_t expected, bool before);

/// The loudest sample from `begin` to `end`.
float peak(const Wave& heard, std::int64_t begin, std::int64_t end);

/// Where the first of the samples that were mixed lies in the file that the device wrote, which
/// begins with whatever was played before anyone listened. Throws if they are not all there.
std::int64_t start_in_file(const Samples& file, const Samples& mixed);

}  // namespace brinco::listen
