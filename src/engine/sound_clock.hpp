#pragma once

#include <cstdint>
#include <vector>

#include "engine/content.hpp"

namespace brinco::engine {

/// Counts each sound's time in frames, so that play is the same with no audio device. The mixer
/// only follows it.
class SoundClock {
 public:
  struct Voice {
    int length = 0;
    bool playing = false;
    bool looped = false;
    /// Frames that have ended since the start: 1 after the first frame that it accompanies.
    std::int64_t elapsed = 0;
    /// Rises with every start of any sound, so it tells a restart, and the later of two sounds.
    std::int64_t start_number = 0;
  };

  explicit SoundClock(const Catalog<SoundId, Sound>& sounds);

  /// Starting a sound that is playing restarts it.
  void play(SoundId sound) { start(sound, false); }
  void loop(SoundId sound) { start(sound, true); }
  void stop(SoundId sound) { voices_[index_of(sound)].playing = false; }
  bool is_playing(SoundId sound) const { return voices_[index_of(sound)].playing; }

  /// By sound number.
  const std::vector<Voice>& voices() const { return voices_; }
  void end_frame();

 private:
  void start(SoundId sound, bool looped);

  std::vector<Voice> voices_;
  std::int64_t starts_ = 0;
};

}  // namespace brinco::engine
