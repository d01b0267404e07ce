/*
 * Plays the session's frames by the steady clock and records what the mixer gives out. Frames that
 * have come due are played one per call, and when none is left the mixer is brought into line with
 * the session and the moment is noted. Samples arrive on the audio thread, so their list is shared
 * under a lock until the hook is removed.
 */
#include "listen/stage.hpp"

#include <stdexcept>
#include <thread>

namespace brinco::listen {
namespace {

using Clock = std::chrono::steady_clock;

/// Short beside a frame, as a display's refresh is.
constexpr std::chrono::milliseconds kNap{2};

}  // namespace

Stage::Stage(engine::Session& session, const std::filesystem::path& assets)
    : session_(session), mixer_(std::in_place, session.world().content().sounds, assets) {
  if (Mix_QuerySpec(nullptr, nullptr, nullptr) == 0) throw std::runtime_error("no audio device");
  // The mixer member has to open the device first. The hook keeps this address, which is why a
  // stage cannot be copied.
  Mix_SetPostMix(tap, this);
  clock_.restart(Clock::now());
}

Stage::~Stage() {
  // Unhooked first, since the sample list is destroyed before the mixer that feeds it.
  Mix_SetPostMix(nullptr, nullptr);
}

// The mixer declares its hook with a stream that may be written.
// NOLINTNEXTLINE(readability-non-const-parameter)
void Stage::tap(void* stage, Uint8* stream, int bytes) {
  auto& self = *static_cast<Stage*>(stage);
  const auto* samples = reinterpret_cast<const Sint16*>(stream);
  const std::scoped_lock lock(self.mixed_lock_);
  self.mixed_.insert(self.mixed_.end(), samples, samples + bytes / sizeof(Sint16));
}

void Stage::play(const engine::Input& input) {
  // If 3 frames are due, this call and the next two play without waiting, and only the last is
  // presented.
  while (owed_ == 0) {
    std::this_thread::sleep_for(kNap);
    const platform::FrameClock::Due due = clock_.advance(Clock::now());
    if (due.stalled) mixer_->note_stall();
    owed_ = due.frames;
  }
  session_.tick(input);
  session_.world().take_requests([](const engine::Request&) {});
  ++frame_;
  if (--owed_ == 0) follow();
}

void Stage::stall(std::chrono::milliseconds time) {
  std::this_thread::sleep_for(time);
}

void Stage::stand_under_card(std::chrono::milliseconds time) {
  mixer_->silence();
  std::this_thread::sleep_for(time);
  // Time under the card is dropped, so no frames are owed for it.
  clock_.restart(Clock::now());
  owed_ = 0;
  follow();
}

void Stage::follow() {
  // As in the window: a room that has not run yet is not heard.
  if (!session_.world().has_run()) return;
  Moment moment{.frame = frame_, .progress = clock_.progress()};
  {
    // Read before the mixer follows, so the sound of this frame cannot begin earlier. Halved, as
    // left and right are stored apart.
    const std::scoped_lock lock(mixed_lock_);
    moment.sample = std::ssize(mixed_) / 2;
  }
  mixer_->follow(session_.world().sounds(), moment.progress);
  moment.voices = session_.world().sounds().voices();
  moments_.push_back(std::move(moment));
}

Samples Stage::decode(const std::filesystem::path& file) {
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  if (!chunk) throw std::runtime_error("cannot read " + file.string());
  const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
  // Copied before the chunk is freed; its length is in bytes.
  Samples decoded(samples, samples + chunk->alen / sizeof(Sint16));
  Mix_FreeChunk(chunk);
  return decoded;
}

Samples Stage::close() {
  // With the hook gone, the list can be moved without the lock. Nothing may be played after this,
  // as the mixer is gone too.
  Mix_SetPostMix(nullptr, nullptr);
  mixer_.reset();
  return std::move(mixed_);
}

}  // namespace brinco::listen
