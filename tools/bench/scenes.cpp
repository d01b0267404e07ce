/*
 * Loads the content on first use and keeps it, picks the level with the most placements, and finds
 * a room's run by the name of that room.
 */
#include "bench/scenes.hpp"

#include "game/common/level_table.hpp"
#include "replay/player.hpp"

namespace brinco::bench {

const Content& content() {
  static const Content kContent = replay::load_content_with_empty_room(BRINCO_ASSET_DIR);
  return kContent;
}

RoomId largest_level() {
  const auto size = [](const LevelRow& row) { return content().rooms[row.room].placements.size(); };
  return std::ranges::max(TABLA_LEVELS, {}, size).room;
}

solve::Inputs winning_run(RoomId level) {
  return solve::read_run(BRINCO_RUNS_DIR, content().rooms[level].name);
}

}  // namespace brinco::bench
