/*
 * Replaces the global operator new and delete to count allocations for each thread, and asks glibc
 * for the heap's size.
 */
#include "bench/allocations.hpp"

#include <malloc.h>
#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t count = 0;

}  // namespace

void* operator new(std::size_t size) {
  ++count;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}

namespace brinco::bench {

std::size_t allocations() {
  return count;
}

double heap_megabytes() {
  const struct mallinfo2 heap = mallinfo2();
  // Blocks that malloc maps directly are counted apart, in hblkhd.
  return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

}  // namespace brinco::bench
