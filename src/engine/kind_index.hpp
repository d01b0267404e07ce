#pragma once

#include <cstdint>
#include <vector>

#include "engine/instance_list.hpp"

namespace brinco::engine {

/// The instances of each kind at one moment, oldest first, as linked lists of their places.
class KindIndex {
 public:
  void rebuild(const InstanceList& instances, std::size_t kind_count) {
    first_.assign(kind_count, kEnd);
    next_.resize(instances.size());
    for (std::size_t i = instances.size(); i-- > 0;) {
      if (!instances[i].alive) continue;
      std::uint32_t& first = first_[index_of(instances[i].kind)];
      next_[i] = first;
      first = static_cast<std::uint32_t>(i);
    }
  }

  void reserve(std::size_t count) { next_.reserve(count); }

  /// Passes over those that have since been destroyed or changed into another kind.
  template <typename Visit>
  void each(InstanceList& instances, KindId kind, Visit visit) const {
    for (std::uint32_t i = first_[index_of(kind)]; i != kEnd; i = next_[i]) {
      if (Instance& instance = instances[i]; instance.alive && instance.kind == kind) {
        visit(instance);
      }
    }
  }

 private:
  static constexpr std::uint32_t kEnd = UINT32_MAX;

  std::vector<std::uint32_t> first_;
  std::vector<std::uint32_t> next_;
};

}  // namespace brinco::engine
