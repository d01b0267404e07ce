#pragma once

#include "solve/search.hpp"

// Winning runs: finding one that a person might play, judging it, and its file.
namespace brinco::solve {

/// The run with the fewest presses off the music, and then the fewest presses.
Outcome find_musical_run(const Course& course);

struct Press {
  int frame = 0;
  double x = 0;
  bool by_tapping_vehicle = false;
  /// Within a frame of a beat or half-beat.
  bool on_beat = false;
};

std::vector<Press> presses_of(const Course& course, const Inputs& run);

/// The share of the tapping vehicles' presses that are on the beat.
double share_on_beat(const std::vector<Press>& presses);

/// Whether the run wins in its last frame, without a death, in the room as the game itself runs it.
bool wins(World world, RoomId room, const Inputs& run);

/// The frames in which the run takes its checkpoints when it is played in practice.
std::vector<int> checkpoint_frames(const Course& course, const Inputs& run);

/// As the replay script FOLDER/ROOM.replay, and back. Both throw std::runtime_error.
void write_run(const std::filesystem::path& folder, const std::string& room, const Inputs& run);
Inputs read_run(const std::filesystem::path& folder, const std::string& room);

}  // namespace brinco::solve
