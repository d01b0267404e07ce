#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ids.hpp"

namespace brinco::engine {

/// Named things, found by id in play and by name in files.
template <typename Id, typename Item>
class Catalog {
 public:
  /// Gives the item the next free id.
  Id add(Item item) {
    const auto id = static_cast<Id>(items_.size());
    put(id, std::move(item));
    return id;
  }

  /// Ids that are passed over hold a nameless default item.
  void put(Id id, Item item) {
    if (items_.size() <= index_of(id)) items_.resize(index_of(id) + 1);
    if (!items_[index_of(id)].name.empty() || !ids_.emplace(item.name, id).second) {
      throw std::invalid_argument(item.name + " is defined twice");
    }
    items_[index_of(id)] = std::move(item);
  }

  std::optional<Id> find(std::string_view name) const {
    const auto found = ids_.find(name);
    return found == ids_.end() ? std::nullopt : std::optional(found->second);
  }

  const Item& operator[](Id id) const { return items_[index_of(id)]; }
  std::size_t size() const { return items_.size(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<Item> items_;
  std::map<std::string, Id, std::less<>> ids_;
};

}  // namespace brinco::engine
