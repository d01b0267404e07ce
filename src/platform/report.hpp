#pragma once

#include <cstdio>
#include <string_view>

namespace brinco::platform {

/// Tells the player of a problem, in one line on standard error.
inline void report(std::string_view problem) {
  std::fprintf(stderr, "brinco: %.*s\n", static_cast<int>(problem.size()), problem.data());
}

}  // namespace brinco::platform
