#pragma once

#include <cstdint>
#include <vector>

#include "solve/course.hpp"

namespace brinco::solve {

/// Everything worth trying next: the button up, and down at each place worth pointing at.
std::vector<Input> choices(const Attempt& attempt);

/// How alike two vehicles must be for a search to follow only one of them.
struct Grain {
  double height = 0;
  double speed = 0;
};

/// Equal for attempts that are in the same frame and, within the grain, in the same situation.
std::uint64_t fingerprint(const Attempt& attempt, Grain grain);

/// Whether the vehicle is played by taps, which a level is to place on the music.
bool is_tapped(KindId vehicle);
/// Whether the attempt has a vehicle, and one played by taps.
bool has_tapping_vehicle(const Attempt& attempt);

/// How many frames after the nearest beat or half-beat a press comes; negative if before it.
double frames_off_beat(int frames_elapsed, int frames_per_beat);
/// Within a frame of a beat or half-beat.
bool is_on_beat(int frames_elapsed, int frames_per_beat);

}  // namespace brinco::solve
