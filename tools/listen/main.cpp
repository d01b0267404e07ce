// Plays a level in real time through the game's mixer with SDL's disk audio driver, and checks by
// the recorded samples that its song keeps to its frames, as docs/music.md describes.

#include <fmt/core.h>
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "game/common/globals.hpp"
#include "game/common/kinds.hpp"
#include "game/common/level_table.hpp"
#include "game/game.hpp"
#include "listen/hearing.hpp"
#include "platform/asset_folder.hpp"
#include "solve/runs.hpp"

namespace brinco::listen {
namespace {

using namespace std::chrono_literals;
using engine::SoundId;
using Voice = engine::SoundClock::Voice;

constexpr double kSamplesPerFrame = 44100.0 / engine::kFramesPerSecond;
/// Frames of the winning run at which the computer stalls, and the card is shown.
constexpr int kStallAt = 450;
constexpr int kCardAt = 900;
constexpr auto kStall = 600ms;
constexpr auto kCard = 1500ms;
/// How long after a disturbance the song is heard again, in frames.
constexpr int kSettled = 30;
constexpr int kMostFramesToDie = 10 * engine::kFramesPerSecond;
constexpr int kMostFramesToLeave = 10 * engine::kFramesPerSecond;

/// The frames at which a run through the level did something worth hearing.
struct Attempt {
  // The stage's count before the level is entered, so its first frame is the next one.
  std::int64_t entered = 0;
  // Counted when the song is seen to start anew, not at the death itself.
  std::int64_t restarted = 0;
  // Stays 0 if the run has no input at kStallAt.
  std::int64_t stalled = 0;
  // Stays 0 if the run has no input at kCardAt.
  std::int64_t carded = 0;
  std::int64_t completed = 0;
};

// Finds the level by its room's name, since a run file is named after its room.
const game::LevelRow& level_in(const engine::World& world, const std::string& room) {
  for (const game::LevelRow& level : game::TABLA_LEVELS) {
    if (world.content().rooms[level.room].name == room) return level;
  }
  throw std::runtime_error(room + " is not a level");
}

/// Changes with every start of the sound.
std::int64_t start_of(const engine::World& world, SoundId sound) {
  return world.sounds().voices()[engine::index_of(sound)].start_number;
}

/// Plays until `done` holds, with no input. Throws after `limit` frames.
template <typename Done>
void wait(Stage& stage, int limit, const std::string& what, Done done) {
  // The condition is tested before each frame, so one that already holds costs no frame. With a
  // limit of 600, the error comes if it still fails after 600 frames.
  for (int i = 0; !done(); ++i) {
    if (i == limit) throw std::runtime_error("the level did not " + what);
    stage.play({});
  }
}

/// Enters the level, dies at the first obstacle, then wins with the run, through a stall and a
/// card.
Attempt attempt(Stage& stage, engine::Session& session, const game::LevelRow& level,
                const solve::Inputs& run) {
  engine::World& world = session.world();
  const auto song_starts = [&] { return start_of(world, level.song); };
  const auto jingle_starts = [&] { return start_of(world, game::sound::INTROXD); };
  Attempt frames{.entered = stage.frame()};
  session.enter(level.room);
  wait(stage, kMostFramesToDie, "end in a death", [&] { return world.exists(game::P_MUERTE); });
  // The number is compared, as a song that starts again may be playing both before and after.
  const std::int64_t before_restart = song_starts();
  wait(stage, kMostFramesToDie, "restart", [&] { return song_starts() != before_restart; });
  frames.restarted = stage.frame();

  // Read before the first input, so that a change by the end of the run means a win.
  const std::int64_t before_end = jingle_starts();
  for (std::size_t i = 0; i < run.size(); ++i) {
    if (i == kStallAt) {
      frames.stalled = stage.frame();
      // The time is lost between two inputs, so the run itself is still played input by input.
      Stage::stall(kStall);
    }
    if (i == kCardAt) {
      frames.carded = stage.frame();
      stage.stand_under_card(kCard);
    }
    stage.play(run[i]);
  }
  if (jingle_starts() == before_end) throw std::runtime_error("the run did not win");
  // The checks take this as the frame where the jingle begins, so the run has to end with the
  // input that wins.
  frames.completed = stage.frame();
  // Leaves the level, so that the next attempt enters it from another room.
  wait(stage, kMostFramesToLeave, "end its banner",
       [&] { return world.state().room != level.room; });
  return frames;
}

/// What was heard, beside what the game meant to be heard.
class Judge {
 public:
  // The stage is held by reference and must outlive the judge. The start counts stereo samples, as
  // the moments do, so the two can be added.
  Judge(const Stage& stage, Wave heard, std::int64_t start)
      : stage_(stage), heard_(std::move(heard)), start_(start) {}

  /// Whether `sound` is heard at the first frame presented from `frame` on where it plays,
  /// within a frame of where its clock stands.
  bool on_time(const std::string& what, std::int64_t frame, SoundId sound, const Wave& reference,
               bool before = false) {
    const Moment& moment = first_from(frame, sound);
    const Voice& voice = moment.voices[engine::index_of(sound)];
    // The clock's count includes the frame being shown, hence the 1 taken off. With 31 elapsed and
    // a progress of 0.5 the sound is 30.5 frames in, which at 60 frames a second is sample 22417.
    // The floor of 0 covers a sound that has only just started.
    const double frames_in =
        std::max(static_cast<double>(voice.elapsed) - 1 + moment.progress, 0.0);
    const auto expected = static_cast<std::int64_t>(frames_in * kSamplesPerFrame);
    const auto off = misplacement(heard_, start_ + moment.sample, reference, expected, before);
    if (!off) return verdict(what, false, "not heard");
    // Positive when the sound heard is further on than its clock, negative when it lags.
    const double frames_off = static_cast<double>(*off) / kSamplesPerFrame;
    return verdict(what, std::abs(frames_off) <= 1, fmt::format("{:+.2f} frames", frames_off));
  }

  // One sample other than 0 is enough to fail.
  bool silent(const std::string& what, std::int64_t from_frame, std::int64_t to_frame) {
    const float loudest =
        peak(heard_, start_ + sample_at(from_frame), start_ + sample_at(to_frame));
    return verdict(what, loudest == 0, fmt::format("peak {:.5f}", loudest));
  }

 private:
  // Not every frame has a moment, because frames played together are presented once. If 10 and 13
  // were presented, asking from 11 gives 13.
  const Moment& first_from(std::int64_t frame, SoundId sound) const {
    for (const Moment& moment : stage_.moments()) {
      if (moment.frame >= frame && moment.voices[engine::index_of(sound)].playing) return moment;
    }
    throw std::runtime_error(fmt::format("nothing plays from frame {} on", frame));
  }
  std::int64_t sample_at(std::int64_t frame) const {
    for (const Moment& moment : stage_.moments()) {
      if (moment.frame >= frame) return moment.sample;
    }
    // Past the last moment, the stretch reaches to the end of the recording, and peak stops there.
    return std::ssize(heard_);
  }
  // Prints the line and hands the result back, so that a caller can both report and combine it.
  static bool verdict(const std::string& what, bool held, const std::string& figure) {
    fmt::print("{:<4} {:<52} {}\n", held ? "ok" : "FAIL", what, figure);
    return held;
  }

  const Stage& stage_;
  Wave heard_;
  std::int64_t start_;
};

/// How fast the device took its samples while nothing disturbed the frames.
double samples_a_frame(const Stage& stage, std::int64_t from, std::int64_t to) {
  // Divides by the frames of the moments found, as the ones asked for may not have been presented.
  // From frame 100 at sample 73500 to frame 200 at 147000 gives 735. Both searches must find a
  // moment, and not the same one.
  const auto in_stretch = [&](const Moment& moment) { return moment.frame >= from; };
  const Moment& first = *std::ranges::find_if(stage.moments(), in_stretch);
  const Moment& last = *std::ranges::find_if(
      stage.moments(), [&](const Moment& moment) { return moment.frame >= to; });
  return static_cast<double>(last.sample - first.sample) /
         static_cast<double>(last.frame - first.frame);
}

// Call it once the device is closed, so that the file is complete.
Samples read_capture(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("the audio device wrote no " + file.string());
  Samples samples(std::filesystem::file_size(file) / sizeof(Sint16));
  in.read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * sizeof(Sint16));
  return samples;
}

bool listen(const std::filesystem::path& run_file, const std::filesystem::path& capture) {
  // SDL reads these when it opens the audio device, so they must be set before the stage is made.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);
  const std::filesystem::path assets = platform::find_asset_folder();
  const engine::Content content = game::load_content(assets);
  // For tests/runs/D_DUPER.replay the room is D_DUPER, and the run is read from tests/runs.
  const std::string room = run_file.stem().string();
  const solve::Inputs run = solve::read_run(run_file.parent_path(), room);

  engine::Session session(content);
  // These ticks run without waiting and before the stage exists, so they are neither recorded nor
  // counted in its frames.
  session.start();
  while (!session.world().has_run()) session.tick({});
  const game::LevelRow& level = level_in(session.world(), room);

  Stage stage(session, assets);
  const auto sound_file = [&](SoundId sound) {
    return assets / "sounds" / (content.sounds[sound].name + ".ogg");
  };
  // Decoded while the stage holds the device open, because SDL_mixer converts a file to the format
  // of the open device.
  const Wave song = mono(Stage::decode(sound_file(level.song)));
  const Wave jingle = mono(Stage::decode(sound_file(game::sound::INTROXD)));
  session.world()[game::global::audio] = game::kSoundOff;
  const Attempt quiet = attempt(stage, session, level, run);
  session.world()[game::global::audio] = game::kSoundOn;
  const Attempt loud = attempt(stage, session, level, run);
  // Closing comes before reading the capture. The stage keeps its moments, which the judge still
  // needs.
  const Samples mixed = stage.close();
  const Samples file = read_capture(capture);

  fmt::print("the device took {:.1f} samples a frame, where {:.1f} are due\n",
             samples_a_frame(stage, loud.restarted, loud.stalled), kSamplesPerFrame);
  Judge judge(stage, mono(file), start_in_file(file, mixed));
  bool held = judge.silent("sound off: nothing before the jingle", quiet.entered, quiet.completed);
  // Joined with &= and not &&, so that each check runs and prints its line even after one has
  // failed.
  held &= judge.on_time("sound off: the jingle", quiet.completed, game::sound::INTROXD, jingle);
  held &= judge.on_time("the song starts with the first frame", loud.entered, level.song, song);
  held &= judge.on_time("and again after a death", loud.restarted, level.song, song);
  held &=
      judge.on_time("keeps to the frames after a stall", loud.stalled + kSettled, level.song, song);
  held &= judge.on_time("and after a card", loud.carded + kSettled, level.song, song);
  // Listens to the stretch that ends at this frame, before the mixer follows it into the jingle.
  held &= judge.on_time("and at the level's end", loud.completed, level.song, song, true);
  return held;
}

}  // namespace
}  // namespace brinco::listen

int main(int argc, char** argv) try {
  CLI::App options(
      "Plays a level's winning run in real time with SDL's disk audio driver, and checks that its "
      "song keeps to its frames.");
  std::string run;
  std::string capture = (std::filesystem::temp_directory_path() / "brinco-listen.raw").string();
  options.add_option("RUN", run, "A winning run, such as tests/runs/D_DUPER.replay")->required();
  options.add_option("--capture", capture, "Where the device writes its samples")
      ->capture_default_str();
  // Returns from main by itself after a request for help or a bad option.
  CLI11_PARSE(options, argc, argv);
  return brinco::listen::listen(run, capture) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  std::cerr << "brinco-listen: " << error.what() << '\n';
  return EXIT_FAILURE;
}
