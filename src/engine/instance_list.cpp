/*
 * Appends instances to pages that never move and, when sweeping, closes the gaps in place while
 * the living keep their order of creation.
 */
#include "engine/instance_list.hpp"

namespace brinco::engine {

Instance& InstanceList::add(const Instance& instance) {
  reserve(size_ + 1);
  return (*this)[size_++] = instance;
}

void InstanceList::reserve(std::size_t count) {
  while (pages_.size() * kPageSize < count) pages_.emplace_back(kPageSize);
}

void InstanceList::sweep() {
  std::size_t kept = 0;
  each([&](const Instance& instance) { (*this)[kept++] = instance; });
  size_ = kept;
}

}  // namespace brinco::engine
