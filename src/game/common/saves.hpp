#pragma once

#include <string_view>

namespace brinco::game {

/// The names of the whole-state snapshots.
struct SaveNames {
  /// Progress and settings. Written under the completed banner, in the menus and when the system
  /// ends; restored at start-up.
  std::string_view progress = "XDDDDDDD";
  /// Written at each practice checkpoint; restored after a death in practice.
  std::string_view checkpoint = "n";
  /// Written by one menu picture and never restored.
  std::string_view menu = "OPLUXD";
};
inline constexpr SaveNames TABLA_SAVES;

}  // namespace brinco::game
