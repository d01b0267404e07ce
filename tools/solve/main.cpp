/*
 * Runs the solver from the command line: each named room is built into a course and put to the
 * steadiness check, and only when an option needs a run is one read from a folder or derived. That
 * run then goes through the listings, the strip, the run file and the proof, in that order.
 * Verdicts are printed as they come and folded into one flag, which sets the exit status, while
 * listings and shaky results are told without changing it. An exception ends the whole program,
 * rooms still to come included.
 */
#include <fmt/core.h>
#include <CLI/CLI.hpp>
#include <future>

#include "game/common/measures.hpp"
#include "game/game.hpp"
#include "platform/asset_folder.hpp"
#include "solve/fairness.hpp"
#include "solve/props.hpp"
#include "solve/runs.hpp"
#include "solve/shaky.hpp"
#include "solve/strip.hpp"

namespace brinco::solve {
namespace {

constexpr int kRandomAttempts = 1000;
constexpr int kMostSteadiness = 10;
constexpr int kShakyAttempts = 200;
constexpr std::size_t kMostLossesTold = 4;
/// Far enough to see which side of an edge is the wider.
constexpr int kListedReach = 4;

struct Options {
  std::filesystem::path assets;
  std::vector<std::string> rooms;
  // 0 means not given, as the option accepts only 1 to 10; the level's own steadiness is then
  // used.
  int steadiness = 0;
  bool prove = false;
  bool largest = false;
  bool phrases = false;
  bool windows = false;
  bool shaky = false;
  std::string runs_folder;
  std::string judged_folder;
  std::string strip_folder;
};

// Hands the result back so that callers can print and fold it in one step; the flush shows the
// line before the next long check begins.
bool tell(const Verdict& verdict) {
  fmt::print("  {} {}\n", verdict.passed ? "ok  " : "FAIL", verdict.text);
  std::fflush(stdout);
  return verdict.passed;
}

/// For each phrase: its width, the column of each beat, and the beats on which the run presses.
void list_phrases(const Course& course, const Inputs& run) {
  const Level& level = course.level();
  const std::vector<Press> presses = presses_of(course, run);
  for (auto phrase = level.phrases.begin(); phrase != level.phrases.end(); ++phrase) {
    const double end = phrase + 1 == level.phrases.end() ? level.beat_xs.back() : phrase[1].x;
    // Both bounds lie half a cell early, so a press just before a phrase begins counts as that
    // phrase's: one spanning cells 10 to 20 holds x from cell 9.5 up to, but not including, 19.5.
    const auto holds = [&](double x) {
      return phrase->x <= x + kCellSide / 2 && x + kCellSide / 2 < end;
    };
    fmt::print("  \"{}\", {:.0f} columns\n    beat@column:", phrase->name,
               (end - phrase->x) / kCellSide);
    for (std::size_t beat = 0; beat < level.beat_xs.size(); ++beat) {
      const double x = level.beat_xs[beat];
      if (holds(x)) fmt::print(" {}@{:.1f}", beat, (x - phrase->x) / kCellSide);
    }
    fmt::print("\n    presses:");
    for (const Press& press : presses) {
      if (!holds(press.x)) continue;
      // Frames are told as beats: at 30 frames a beat, frame 75 prints as 2.50.
      fmt::print(" {:.2f}{}", static_cast<double>(press.frame) / level.frames_per_beat,
                 press.by_tapping_vehicle && !press.on_beat ? "!" : "");
    }
    fmt::print("\n");
  }
}

/// Each edge of the run with its margin, and then the narrowest; a ! marks one short of what the
/// level asks.
void list_margins(const Course& course, const Inputs& run) {
  const std::vector<Edge> edges = edges_of(run);
  const std::vector<Margin> margins = margins_of(course, run, kListedReach);
  // An early side stopped by the edge before counts as the full reach, so that it never makes an
  // edge the narrowest: early 1, stopped, and late 3 give 3, not 1.
  const auto room = [](const Margin& margin) {
    return std::min(margin.early_stopped_by_edge ? kListedReach : margin.early, margin.late);
  };
  std::size_t narrowest = 0;
  for (std::size_t i = 0; i < edges.size(); ++i) {
    fmt::print("  {} {}\n", margins[i].holds(course.level().margin) ? " " : "!",
               describe(course, run, edges[i], margins[i]));
    if (room(margins[i]) < room(margins[narrowest])) narrowest = i;
  }
  // With no edges there is no margin at index 0 to describe.
  if (!edges.empty()) {
    fmt::print("  the narrowest: {}\n",
               describe(course, run, edges[narrowest], margins[narrowest]));
  }
}

void tell_shaky_wins(const Course& course, const Inputs& run) {
  for (const int shake : {1, 2}) {
    const ShakyResult result = shaky_wins(course, run, {shake, kShakyAttempts});
    fmt::print("  shaky hands, +-{} frames: {} of {} attempts win\n", shake, result.won,
               kShakyAttempts);
    for (std::size_t i = 0; i < std::min(result.losses.size(), kMostLossesTold); ++i) {
      fmt::print("    {} lost at {}\n", result.losses[i].second, result.losses[i].first);
    }
    std::fflush(stdout);
  }
}

bool prove(const Course& course, const Inputs& run) {
  // The coin check runs on its own thread beside the others, so both use the course at once and
  // must only read it. It is held by reference, which is sound because the future is waited for
  // before this returns.
  auto coins = std::async(std::launch::async, check_coins, std::cref(course));
  bool passed = tell(check_margins(course, run));
  // &= does not short-circuit, so a failure still lets the later checks run and be told.
  passed &= tell(check_mindless_play(course));
  passed &= tell(check_random_play(course, run, kRandomAttempts));
  passed &= tell(check_restores(course, run));
  passed &= tell(check_props(course, run));
  for (const Verdict& verdict : check_every_way(course, run)) passed &= tell(verdict);
  // The coin verdict stands left of && so that it is told even when another check has failed.
  return tell(coins.get()) && passed;
}

// Expects that `known` already wins, and stops at the first steadiness that fails: from 3, with 4
// and 5 passing and 6 failing, it tells 5.
void tell_largest_steadiness(const Course& course, int known) {
  while (known < kMostSteadiness && check_steadiness(course, known + 1).passed) ++known;
  tell({true, fmt::format("the largest steadiness that wins is {}", known)});
}

/// Of runs placed in different ways, the one that gives every edge the level's margin and that
/// shaky hands win most often, a frame off and then two; the first of equals.
Inputs steadiest(const Course& course, std::vector<Inputs> runs) {
  // Tuples compare from the left, so the margin outweighs any number of shaky wins: (true, 120,
  // 60) beats (false, 190, 150).
  const auto score = [&](const Inputs& run) {
    return std::tuple(check_margins(course, run).passed,
                      shaky_wins(course, run, {1, kShakyAttempts}).won,
                      shaky_wins(course, run, {2, kShakyAttempts}).won);
  };
  std::vector<std::tuple<bool, int, int>> scores(runs.size());
  // Scores are worked out once for each run, since every one costs a margin check and 400 shaky
  // attempts.
  std::ranges::transform(runs, scores.begin(), score);
  // max_element gives the first of equals; `runs` must not be empty.
  return std::move(runs[std::ranges::max_element(scores) - scores.begin()]);
}

/// The run in the folder to be judged, or else one derived anew.
Outcome winning_run(const Course& course, const Options& options) {
  if (!options.judged_folder.empty()) {
    Inputs run = read_run(options.judged_folder, course.level().room.name);
    // Braces evaluate left to right, so the run is followed before it is moved away.
    return {course.follow(run, static_cast<int>(run.size())), std::move(run)};
  }
  auto [last, musical] = find_musical_run(course);
  // A run that does not win is returned as found, so that the caller can tell where it ends.
  if (!last.won) return {last, std::move(musical)};
  // `last` still tells of the musical run; the one chosen here is played by check_run in solve.
  return {last, steadiest(course, {with_room_to_stray(course, musical, Going::kAsItStands),
                                   with_room_to_stray(course, musical, Going::kCorrected)})};
}

bool solve(const Course& course, const Options& options) {
  const int k = options.steadiness > 0 ? options.steadiness : course.level().steadiness;
  bool passed = tell(check_steadiness(course, k));
  if (passed && options.largest) tell_largest_steadiness(course, k);
  // Deriving a run is left out when no option would use it.
  if (!options.prove && !options.phrases && !options.windows && !options.shaky &&
      options.runs_folder.empty() && options.strip_folder.empty()) {
    return passed;
  }

  const auto [last, run] = winning_run(course, options);
  passed &= tell(last.won ? check_run(course, run)
                          : Verdict{false, "the best run ends at " + course.where(last)});
  if (options.phrases) list_phrases(course, run);
  if (options.windows) list_margins(course, run);
  if (options.shaky) tell_shaky_wins(course, run);
  if (!options.strip_folder.empty()) draw_strip(course, run, options.assets, options.strip_folder);
  // Comes after the listings and the strip, so that a losing run can still be looked at, but
  // before it could be written or proved.
  if (!last.won) return false;
  // A winning run is written even if an earlier verdict failed, and before the proof.
  if (!options.runs_folder.empty()) write_run(options.runs_folder, course.level().room.name, run);
  // prove stands before `passed`, so it runs in full even after a failure.
  return (!options.prove || prove(course, run)) && passed;
}

}  // namespace
}  // namespace brinco::solve

int main(int argc, char** argv) try {
  using namespace brinco;
  solve::Options options;
  CLI::App app("Searches for ways through a level, by the game's own rules. See docs/levels.md.");
  app.add_option("ROOM", options.rooms, "Level rooms, such as D_DUPER")->required();
  app.add_option("-k,--steadiness", options.steadiness, "In place of the level's own")
      ->check(CLI::Range(1, solve::kMostSteadiness));
  app.add_flag("--largest", options.largest, "Find the largest steadiness that wins");
  app.add_flag("--prove", options.prove, "Check all that a level must live up to");
  app.add_flag("--phrases", options.phrases,
               "List each phrase's beats and presses; ! is off the beat");
  app.add_flag("--windows", options.windows,
               "List how early and late each press and release may come; ! is less than the "
               "level asks");
  app.add_flag("--shaky", options.shaky,
               "Tell how often a player whose timing strays by 1 or 2 frames wins");
  app.add_option("--runs", options.runs_folder, "Write the winning run into this folder");
  app.add_option("--judge", options.judged_folder,
                 "Judge the winning run in this folder, such as tests/runs, in place of a new one");
  app.add_option("--strip", options.strip_folder, "Draw the level and the run into this folder");
  // On bad arguments or a call for help this returns from main, before any asset is loaded.
  CLI11_PARSE(app, argc, argv);

  options.assets = platform::find_asset_folder();
  const engine::Content content = game::load_content(options.assets);
  bool passed = true;
  for (const std::string& room : options.rooms) {
    fmt::print("{}\n", room);
    passed &= solve::solve(solve::Course(content, options.assets, room), options);
  }
  return passed ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  fmt::print(stderr, "brinco-solve: {}\n", error.what());
  return EXIT_FAILURE;
}
