#pragma once

#include <SDL_mixer.h>
#include <atomic>
#include <filesystem>
#include <vector>

#include "engine/sound_clock.hpp"
#include "platform/report.hpp"
#include "platform/sdl.hpp"

namespace brinco::platform {

/// Makes heard what the sound clock says is playing. Short sounds are kept in memory and mix
/// freely; songs are streamed, and only the one started last is heard.
class Mixer {
 public:
  using Sounds = engine::Catalog<engine::SoundId, engine::Sound>;

  /// Without an audio device it says so, to the notices too where there are some, and stays
  /// silent. Throws std::runtime_error, naming the file, if a sound is missing or broken.
  Mixer(const Sounds& sounds, const std::filesystem::path& assets, Notices* notices = nullptr);

  /// To be called after a frame. `progress` is how much of that frame's time has passed.
  void follow(const engine::SoundClock& clock, double progress);
  /// The frames have lost time: the next `follow` takes the song back to them.
  void note_stall();
  /// Stops everything. The next `follow` takes each sound up where the clock stands.
  void silence();

 private:
  using Voice = engine::SoundClock::Voice;
  using Chunk = Owned<Mix_Chunk, Mix_FreeChunk>;

  class Device {
   public:
    Device();
    ~Device();

   private:
    Subsystem audio_;
  };

  struct Track {
    /// One of these two is set.
    Owned<Mix_Music, Mix_FreeMusic> song;
    Chunk effect;
    /// The part of the effect that is being played; it borrows the samples.
    Chunk rest_of_effect;
    /// The start number of the voice that is heard, or 0.
    std::int64_t heard = 0;
  };

  /// Where the song was put, and how many samples had been mixed by then.
  struct SongMark {
    double seconds = 0;
    std::int64_t mixed = 0;
  };

  static void count_mixed(int channel, void* stream, int bytes, void* mixer);
  void load(const engine::Sound& sound, const std::filesystem::path& file);
  void follow_effect(int channel, const Voice& voice);
  void follow_songs(const std::vector<Voice>& voices, double progress);
  void keep_in_step(Mix_Music* song, double seconds);

  /// Samples given to the device, counted as they are mixed. It outlasts the device.
  std::atomic<std::int64_t> samples_mixed_ = 0;
  std::unique_ptr<Device> device_;
  /// By sound number, which is also an effect's channel. Empty without a device.
  std::vector<Track> tracks_;
  std::int64_t song_heard_ = 0;
  SongMark song_mark_;
  int frames_adrift_ = 0;
};

}  // namespace brinco::platform
