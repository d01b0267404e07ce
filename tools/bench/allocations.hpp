#pragma once

#include <cstddef>

namespace brinco::bench {

/// How many times this thread has called operator new.
std::size_t allocations();

/// What the heap holds now.
double heap_megabytes();

}  // namespace brinco::bench
