/*
 * Drives a Mixer from a SoundClock and asks SDL_mixer what came of it. The clock counts frames and
 * knows which sounds should play; follow() then brings the real music and channels into line with
 * it. As the device is paused, a song's position changes only when the mixer sets it, which lets
 * the tests compare exact frames.
 */
#include "platform/mixer.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/matchers.hpp"
#include "support/temporary_folder.hpp"

namespace brinco::platform {
namespace {

using engine::kFramesPerSecond;

constexpr int kSongFrames = 20 * kFramesPerSecond;
/// The song that is playing.
constexpr Mix_Music* kCurrent = nullptr;

/// The device is opened but held still, so that a song stays exactly where the mixer puts it.
class Mixing : public testing::Test {
 protected:
  Mixing() {
    // Must be set before the Mixer is made, since SDL picks its driver when audio is opened.
    setenv("SDL_AUDIODRIVER", "dummy", true);
    mixer_.emplace(sounds_, BRINCO_ASSET_DIR);
    // Device numbers start at 2; 1 is kept for SDL_OpenAudio.
    SDL_PauseAudioDevice(2, true);
  }

  void run(int frames) {
    for (int i = 0; i < frames; ++i) {
      clock_.end_frame();
      mixer_->follow(clock_, 0);
    }
  }

  // Lets the clock run on without telling the mixer, as in a stall.
  void run_unheard(int frames) {
    for (int i = 0; i < frames; ++i) clock_.end_frame();
  }

  static double song_frame() { return Mix_GetMusicPosition(kCurrent) * kFramesPerSecond; }

  // The order of these members matters: the sounds are added before the constructor's body makes
  // the mixer, and the mixer, declared last, is destroyed first.
  Mixer::Sounds sounds_;
  engine::SoundId song_ = sounds_.add({"Api", kSongFrames});
  engine::SoundId loop_ = sounds_.add({"MENU_010", kSongFrames});
  engine::SoundId jingle_ = sounds_.add({"INTROXD", 4 * kFramesPerSecond});
  engine::SoundClock clock_{sounds_};
  std::optional<Mixer> mixer_;
};

TEST_F(Mixing, HearsOnlyWhatPlaysAtTheEndOfAFrame) {
  // Started and stopped within one frame, so follow() finds only the jingle. Songs play as music
  // and jingles on a channel, hence the two questions.
  clock_.play(song_);
  clock_.stop(song_);
  clock_.play(jingle_);
  run(1);
  EXPECT_FALSE(Mix_PlayingMusic());
  EXPECT_EQ(Mix_Playing(-1), 1);

  clock_.stop(jingle_);
  clock_.play(song_);
  run(1);
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(Mixing, TakesSoundsUpWhereTheClockStands) {
  clock_.play(song_);
  clock_.play(jingle_);
  // The first frame puts the song at 0, so 61 frames leave it at 60.
  run(61);
  const Uint32 whole_jingle = Mix_GetChunk(engine::index_of(jingle_))->alen;
  mixer_->silence();
  EXPECT_FALSE(Mix_PlayingMusic() || Mix_Playing(-1));

  mixer_->follow(clock_, 0);
  EXPECT_NEAR(song_frame(), 60, 0.1);
  // The jingle is taken up as a shorter chunk that holds only what is left of it.
  EXPECT_LT(Mix_GetChunk(engine::index_of(jingle_))->alen, whole_jingle);

  clock_.play(song_);
  run(1);
  EXPECT_EQ(song_frame(), 0);
}

TEST_F(Mixing, BringsASongBackAfterAStallOrDrift) {
  clock_.play(song_);
  run(1);
  // With 1 frame before and 1 after, the clock has run 101 frames, which puts the song at 100.
  run_unheard(99);
  mixer_->note_stall();
  run(1);
  EXPECT_NEAR(song_frame(), 100, 0.1);

  // The clock is now 5 frames ahead of the halted song, which is let pass; within 10 more the
  // mixer must move the song on.
  run(5);
  EXPECT_NEAR(song_frame(), 100, 0.1);
  run(10);
  EXPECT_GT(song_frame(), 105);
}

TEST_F(Mixing, LeavesALoopAloneAndTakesItUpWithinItsLength) {
  clock_.loop(loop_);
  // The clock stands 30 frames into the second round. The mixer leaves the halted loop at 0 until
  // it has to start it afresh, and then seeks to 30, not to kSongFrames + 30.
  run(kSongFrames + 31);
  EXPECT_EQ(song_frame(), 0);
  mixer_->silence();
  mixer_->follow(clock_, 0);
  EXPECT_NEAR(song_frame(), 30, 0.1);
}

TEST_F(Mixing, WithoutADeviceSaysSoOnceAndPlaysOn) {
  // The working mixer goes first, so that the new one has to open the device anew under the
  // changed driver.
  mixer_.reset();
  setenv("SDL_AUDIODRIVER", "none", true);
  Notices notices;
  testing::internal::CaptureStderr();
  mixer_.emplace(sounds_, BRINCO_ASSET_DIR, &notices);
  clock_.play(song_);
  run(3);
  mixer_->silence();
  EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);
  const std::vector<Problem> boxes = notices.take();
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0].notice, Notice::kNoSound);
}

TEST_F(Mixing, NamesAMissingOrBrokenFile) {
  const test::TemporaryFolder assets;
  const auto load = [&] { mixer_.emplace(sounds_, assets.path()); };
  const auto names_it = test::fails_with("Api.ogg");
  EXPECT_THAT(load, names_it);
  // The file is now there but cannot be decoded, and the error must still name it.
  assets.write("sounds/Api.ogg", "not a sound at all");
  EXPECT_THAT(load, names_it);
}

}  // namespace
}  // namespace brinco::platform
