#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/ids.hpp"

namespace brinco::engine {

class World;

/// Something asked of the world outside the game. Nothing comes back.
struct Request {
  enum class Type : std::uint8_t { kAdStart, kAdLoad, kAdShow, kOpenPage, kExit };

  Type type{};
  /// The ad unit or the page's address; a constant of the game.
  std::string_view text;
};

/// What handlers have asked to be done once the frame is over. Names are constants of the game.
struct Pending {
  struct Restore {
    std::string_view name;
    /// Runs on the restored world; it may ask for a room.
    void (*then)(World&) = nullptr;
  };

  std::vector<std::string_view> saves;
  // The first of these that can be done is done, and the others are dropped.
  bool restart_system = false;
  std::optional<Restore> restore;
  std::optional<RoomId> go_to;
  bool restart_room = false;
};

}  // namespace brinco::engine
