/*
 * Keeps one voice per sound and advances the playing ones as frames end.
 */
#include "engine/sound_clock.hpp"

namespace brinco::engine {

SoundClock::SoundClock(const Catalog<SoundId, Sound>& sounds) {
  for (const Sound& sound : sounds) voices_.push_back({.length = sound.frames});
}

void SoundClock::end_frame() {
  for (Voice& voice : voices_) {
    if (!voice.playing) continue;
    ++voice.elapsed;
    // With length 3, three frame ends leave it playing and the fourth stops it.
    voice.playing = voice.looped || voice.elapsed <= voice.length;
  }
}

void SoundClock::start(SoundId sound, bool looped) {
  Voice& voice = voices_[index_of(sound)];
  voice = {voice.length, true, looped, 0, ++starts_};
}

}  // namespace brinco::engine
