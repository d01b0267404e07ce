#pragma once

#include <cstdint>

namespace brinco::engine {

/// SplitMix64. Its whole state is one number for a snapshot to hold, and unlike the standard
/// distributions it gives the same values with every compiler.
struct Random {
  std::uint64_t state = 0;

  /// From `low` up to but not including `high`.
  double uniform(double low, double high) {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    bits ^= bits >> 31;
    return low + (high - low) * (static_cast<double>(bits >> 11) * 0x1p-53);
  }
};

}  // namespace brinco::engine
