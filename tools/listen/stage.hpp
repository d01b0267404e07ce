#pragma once

#include <chrono>
#include <filesystem>
#include <mutex>
#include <vector>

#include "engine/session.hpp"
#include "platform/frame_clock.hpp"
#include "platform/mixer.hpp"

namespace brinco::listen {

/// Samples as the audio device takes them: 16 bits, left and right in turn.
using Samples = std::vector<Sint16>;

/// A frame as it was presented: what the clock said then, and how much sound had been mixed.
struct Moment {
  std::int64_t frame = 0;
  /// Stereo samples handed to the device before the mixer followed this frame.
  std::int64_t sample = 0;
  double progress = 0;
  std::vector<engine::SoundClock::Voice> voices;
};

/// Plays a session in real time through the real mixer, as the window does, and keeps every sample
/// that the mixer hands to the audio device.
class Stage {
 public:
  Stage(engine::Session& session, const std::filesystem::path& assets);
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  /// Waits until the next frame is due and plays it.
  void play(const engine::Input& input);
  /// Loses time as a busy computer does.
  static void stall(std::chrono::milliseconds time);
  /// Stands under an interstitial card for a while, as the window does.
  void stand_under_card(std::chrono::milliseconds time);

  std::int64_t frame() const { return frame_; }
  const std::vector<Moment>& moments() const { return moments_; }
  /// A sound file decoded to the device's format.
  static Samples decode(const std::filesystem::path& file);
  /// Closes the device, and gives what was mixed for it.
  Samples close();

 private:
  static void tap(void* stage, Uint8* stream, int bytes);
  void follow();

  engine::Session& session_;
  std::optional<platform::Mixer> mixer_;
  platform::FrameClock clock_;
  int owed_ = 0;
  std::int64_t frame_ = 0;
  std::vector<Moment> moments_;
  std::mutex mixed_lock_;
  Samples mixed_;
};

}  // namespace brinco::listen
