#include "platform/mixer.hpp"

#include <alsa/asoundlib.h>
#include <fmt/core.h>
#include <cmath>
#include <utility>

#include "platform/report.hpp"

namespace brinco::platform {
namespace {

using engine::kFramesPerSecond;

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kBytesPerSample = kChannels * sizeof(Sint16);
/// 10 ms: short enough that nobody hears the delay.
constexpr int kBufferSamples = kSampleRate / 100;
constexpr int kLongestEffectFrames = 10 * kFramesPerSecond;
constexpr int kForever = -1;

/// The sound card's clock is not the computer's. A song further than this from its frames is moved,
/// but only if it stays there, because some devices take their samples in bursts.
constexpr double kMostDriftSeconds = 0.5 / kFramesPerSecond;
constexpr int kPatienceFrames = 5;

/// How many whole frames into its sound a voice is while its latest frame is shown.
std::int64_t frames_into(const engine::SoundClock::Voice& voice) {
  const std::int64_t frames = std::max<std::int64_t>(voice.elapsed - 1, 0);
  return voice.looped ? frames % voice.length : frames;
}

std::int64_t start_of(const engine::SoundClock::Voice& voice) {
  return voice.playing ? voice.start_number : 0;
}

void ignore_alsa_error(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

Mixer::Device::Device() : audio_(SDL_INIT_AUDIO, "no audio device") {
  constexpr int kNoChanges = 0;
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kChannels, kBufferSamples, nullptr,
                          kNoChanges) != 0) {
    throw SdlError("no audio device");
  }
}

Mixer::Device::~Device() {
  Mix_CloseAudio();
  Mix_Quit();
}

Mixer::Mixer(const Sounds& sounds, const std::filesystem::path& assets, Notices* notices) {
  // Where there is no sound card, ALSA would bury our one line under eight of its own.
  snd_lib_error_set_handler(ignore_alsa_error);
  try {
    device_ = std::make_unique<Device>();
    Mix_AllocateChannels(static_cast<int>(sounds.size()));
    Mix_RegisterEffect(MIX_CHANNEL_POST, count_mixed, nullptr, this);
  } catch (const SdlError& error) {
    report({Notice::kNoSound, fmt::format("{}; playing in silence", error.what())}, notices);
  }
  for (const engine::Sound& sound : sounds) {
    const std::filesystem::path file = assets / "sounds" / (sound.name + ".ogg");
    if (!std::filesystem::exists(file)) throw std::runtime_error(file.string() + " is missing");
    if (device_) load(sound, file);
  }
}

void Mixer::count_mixed(int, void*, int bytes, void* mixer) {
  static_cast<Mixer*>(mixer)->samples_mixed_ += bytes / kBytesPerSample;
}

void Mixer::load(const engine::Sound& sound, const std::filesystem::path& file) {
  Track& track = tracks_.emplace_back();
  const std::string failure = "cannot read " + file.string();
  if (sound.frames <= kLongestEffectFrames) {
    track.effect.reset(or_throw(Mix_LoadWAV(file.c_str()), failure));
  } else {
    track.song.reset(or_throw(Mix_LoadMUS(file.c_str()), failure));
  }
}

void Mixer::follow(const engine::SoundClock& clock, double progress) {
  if (!device_) return;
  for (std::size_t i = 0; i < tracks_.size(); ++i) {
    if (tracks_[i].effect) follow_effect(static_cast<int>(i), clock.voices()[i]);
  }
  follow_songs(clock.voices(), progress);
}

void Mixer::note_stall() {
  frames_adrift_ = kPatienceFrames;
}

void Mixer::silence() {
  if (!device_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (Track& track : tracks_) track.heard = 0;
  song_heard_ = 0;
}

void Mixer::follow_effect(int channel, const Voice& voice) {
  Track& track = tracks_[channel];
  if (std::exchange(track.heard, start_of(voice)) == start_of(voice)) return;
  Mix_HaltChannel(channel);
  const std::int64_t skipped =
      voice.looped ? 0 : frames_into(voice) * kSampleRate / kFramesPerSecond * kBytesPerSample;
  if (!voice.playing || skipped >= track.effect->alen) return;
  track.rest_of_effect.reset(
      Mix_QuickLoad_RAW(track.effect->abuf + skipped, track.effect->alen - skipped));
  Mix_PlayChannel(channel, track.rest_of_effect.get(), voice.looped ? kForever : 0);
}

void Mixer::follow_songs(const std::vector<Voice>& voices, double progress) {
  Mix_Music* song = nullptr;
  Voice voice;
  for (std::size_t i = 0; i < tracks_.size(); ++i) {
    if (!tracks_[i].song || start_of(voices[i]) <= start_of(voice)) continue;
    song = tracks_[i].song.get();
    voice = voices[i];
  }
  const double seconds = (static_cast<double>(frames_into(voice)) + progress) / kFramesPerSecond;
  if (std::exchange(song_heard_, start_of(voice)) != start_of(voice)) {
    Mix_HaltMusic();
    frames_adrift_ = 0;
    // A song that has only just begun keeps the attack of its first note.
    const double position = voice.elapsed <= 1 ? 0 : seconds;
    if (song) Mix_FadeInMusicPos(song, voice.looped ? kForever : 1, 0, position);
    song_mark_ = {position, samples_mixed_};
  } else if (song && !voice.looped) {
    // Nothing is timed to a loop, so it is spared the audible jump.
    keep_in_step(song, seconds);
  }
}

void Mixer::keep_in_step(Mix_Music* song, double seconds) {
  // Counted rather than asked of the decoder, which runs ahead of the device by as much as a frame.
  const double heard =
      song_mark_.seconds + static_cast<double>(samples_mixed_ - song_mark_.mixed) / kSampleRate;
  const bool adrift = !Mix_PlayingMusic() || std::abs(heard - seconds) > kMostDriftSeconds;
  frames_adrift_ = adrift ? frames_adrift_ + 1 : 0;
  if (frames_adrift_ <= kPatienceFrames) return;
  frames_adrift_ = 0;
  // Unlike a seek, this also brings back a song that ran out during a stall.
  Mix_FadeInMusicPos(song, 1, 0, seconds);
  song_mark_ = {seconds, samples_mixed_};
}

}  // namespace brinco::platform
