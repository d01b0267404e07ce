#pragma once

#include <map>
#include <string>

#include "engine/snapshot.hpp"
#include "support/play.hpp"

namespace brinco::game {

/// Keeps the bytes of snapshots from one Play to the next, as the save folder does between two
/// processes.
struct MemoryStorage : Storage {
  explicit MemoryStorage(const Content& game = test_content()) : content(game) {}

  void write(std::string_view name, std::shared_ptr<const State> snapshot) override {
    files[std::string(name)] = encode_snapshot(content, *snapshot);
  }

  std::optional<State> read(std::string_view name) override {
    const auto found = files.find(name);
    if (found == files.end()) return std::nullopt;
    return decode_snapshot(content, found->second);
  }

  const Content& content;
  std::map<std::string, std::string, std::less<>> files;
};

}  // namespace brinco::game
