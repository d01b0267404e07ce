/*
 * Writes one line for a Mixer event that lasts the whole score with its ring, then one for each
 * note that arrange returns.
 */
#include "bake/sound/csound.hpp"

#include <fmt/core.h>

#include "bake/sound/arranger.hpp"

namespace brinco::bake {

std::string csound_events(const Score& score) {
  // The cast covers the sum, so the division keeps fractions of a second.
  const double seconds =
      static_cast<double>(written_frames(score) + score.ring_frames) / kFramesPerSecond;
  std::string events =
      fmt::format("i \"Mixer\" 0 {:.6f} {:.6f}\n", seconds, seconds_per_beat(score));
  for (const Note& note : arrange(score)) {
    const Player& player = *note.player;
    events += fmt::format("i \"{}\" {:.6f} {:.6f} {} {:.3f} {} {} {} {} {}\n", player.instrument,
                          note.start, note.length, note.pitch, note.velocity, player.level,
                          player.pan, player.reverb, player.echo, player.pump);
  }
  return events;
}

}  // namespace brinco::bake
