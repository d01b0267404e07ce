#pragma once

#include <vector>

#include "engine/instance.hpp"

namespace brinco::engine {

/// A room's instances in the order of their creation, the destroyed ones among them until the next
/// sweep. They are kept in pages so that a handler's references outlast the creation of others.
class InstanceList {
 public:
  std::size_t size() const { return size_; }
  Instance& operator[](std::size_t i) { return pages_[i / kPageSize][i % kPageSize]; }
  const Instance& operator[](std::size_t i) const { return pages_[i / kPageSize][i % kPageSize]; }

  Instance& add(const Instance& instance);
  void reserve(std::size_t count);
  void clear() { size_ = 0; }
  /// Drops the destroyed instances. References into the list do not survive this.
  void sweep();

  /// Visits every slot that is in use when the visit begins, living or not.
  template <typename Visit>
  void each_slot(Visit visit) {
    visit_slots(*this, size_, visit);
  }
  template <typename Visit>
  void each_slot(Visit visit) const {
    visit_slots(*this, size_, visit);
  }

  /// Visits the living. Those made during the visit sit it out.
  template <typename Visit>
  void each(Visit visit) {
    each_of_first(size_, visit);
  }
  template <typename Visit>
  void each(Visit visit) const {
    each_slot([&](const Instance& instance) {
      if (instance.alive) visit(instance);
    });
  }

  /// Visits the living among those that were there when the list had `count` slots in use.
  template <typename Visit>
  void each_of_first(std::size_t count, Visit visit) {
    const auto if_alive = [&](Instance& instance) {
      if (instance.alive) visit(instance);
    };
    visit_slots(*this, count, if_alive);
  }

 private:
  static constexpr std::size_t kPageSize = 64;

  template <typename List, typename Visit>
  static void visit_slots(List& list, std::size_t count, Visit& visit) {
    for (std::size_t start = 0; start < count; start += kPageSize) {
      auto* const page = &list[start];
      const std::size_t used = std::min(kPageSize, count - start);
      for (std::size_t i = 0; i < used; ++i) visit(page[i]);
    }
  }

  std::vector<std::vector<Instance>> pages_;
  std::size_t size_ = 0;
};

}  // namespace brinco::engine
