#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/data_file.hpp"
#include "game/common/engine.hpp"

// Level files, as docs/levels.md describes them. The readers throw DataError.
namespace brinco::game {

/// What each character of a grid and each name of a gate places, about the cell's or gate's centre.
struct Legend {
  std::map<std::string, std::vector<Placement>> cells;
  std::map<std::string, std::vector<Placement>> gates;
};

struct Level {
  struct Phrase {
    std::string name;
    /// Where its first column stands when the room starts.
    double x = 0;
  };

  Room room;
  int frames_per_beat = 0;
  /// It can be won by a player who acts only in every so many frames.
  int steadiness = 0;
  /// How many frames early and late every press and release of the winning run may come.
  int margin = 0;
  std::vector<Phrase> phrases;
  /// The x that is level with the vehicle on each beat, from 0 to the level end.
  std::vector<double> beat_xs;
};

Legend read_legend(const Content& content, const Value& file);
Level read_level(const Content& content, const Legend& legend, std::string name, const Value& file);

}  // namespace brinco::game
