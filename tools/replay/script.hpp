#pragma once

#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>

#include "replay/player.hpp"

// Replay scripts, as docs/replay.md describes them.
namespace brinco::replay {

/// Reads "FILE:LINE: what is wrong".
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Where the commands `print` and `shot` go.
struct Outputs {
  std::ostream& print;
  std::function<void(const engine::World& world, const std::string& file)> shot;
};

void run_script(Player& player, std::istream& script, const std::string& name,
                const Outputs& outputs);

}  // namespace brinco::replay
