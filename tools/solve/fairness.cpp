/*
 * Judges whether a level is fair by playing it in many ways, with a Verdict for each property.
 * Some checks replay or vary a given run, while others search the course afresh, tap in fixed
 * rhythms or play at random. They work on copies of attempts that Course advances, ask fault_of
 * whether something went wrong, and collect messages that verdict turns into a pass when there are
 * none. No check leaves state behind for another, so they can be called in any order.
 */
#include "solve/fairness.hpp"

#include <fmt/format.h>
#include <map>

#include "game/common/globals.hpp"
#include "game/common/kinds.hpp"
#include "game/common/measures.hpp"
#include "solve/faults.hpp"
#include "solve/runs.hpp"

namespace brinco::solve {
namespace {

constexpr double kLeastShareOnBeat = 0.8;
constexpr int kLongestTapPeriod = 64;
constexpr int kLongestRandomHold = 20;
constexpr std::size_t kMostFindings = 8;

// Idle frames in this opening stretch do not count towards kLongestIdle.
constexpr int kOpening = kFramesPerSecond;
constexpr int kLongestIdle = 5 * kFramesPerSecond;

constexpr int kLongestCheckpointGap = 9 * kFramesPerSecond;
/// A player who comes back at a checkpoint has this long before having to move.
constexpr int kRestAtCheckpoint = kFramesPerSecond / 2;
/// Every other arrival must be able to stay alive this long, or its checkpoint would hold a death.
constexpr int kRecovery = 3 * kFramesPerSecond;
/// Enough to meet the rare arrival, such as a tap in the last frame before a ledge.
constexpr std::size_t kWaysFollowed = 900;

Verdict verdict(std::string_view title, const std::vector<std::string>& findings) {
  if (findings.empty()) return {true, std::string(title)};
  return {false, fmt::format("{}\n    {}", title, fmt::join(findings, "\n    "))};
}

/// Collects findings, but only one for each second of the level.
class Findings {
 public:
  explicit Findings(const Course& course) : course_(course) {}

  void note(const Attempt& attempt, std::string_view what) {
    const int second = attempt.frame / kFramesPerSecond;
    // The first finding in a second stays, and once kMostFindings seconds are filled all others
    // are dropped. The map is keyed by second, so the list follows the level and not the order of
    // discovery.
    if (by_second_.size() == kMostFindings || by_second_.contains(second)) return;
    by_second_[second] = fmt::format("{} at {}", what, course_.where(attempt));
  }

  void note_fault(const Attempt& attempt) {
    if (const auto fault = fault_of(attempt)) note(attempt, *fault);
  }

  std::vector<std::string> list() const {
    std::vector<std::string> findings;
    for (const auto& [second, finding] : by_second_) findings.push_back(finding);
    return findings;
  }

 private:
  const Course& course_;
  std::map<int, std::string> by_second_;
};

bool wins_by_tapping(const Course& course, int period, int frames_down, int phase) {
  Attempt attempt = course.start();
  while (attempt.running() && !fault_of(attempt)) {
    // The button is down while the remainder is below frames_down: with period 4, one frame down
    // and phase 1, that is in frames 3, 7, 11 and so on.
    course.advance(attempt, {kLevelView * 0.5, (attempt.frame + phase) % period < frames_down});
  }
  return attempt.won;
}

void play_at_random(const Course& course, Attempt attempt, Random& random, Findings& findings) {
  while (attempt.running()) {
    // Each round flips the button, so holds and pauses alternate, while the pointer jumps to a
    // random place in the view.
    const Input input{{random.uniform(0, kLevelView.x), random.uniform(0, kLevelView.y)},
                      !attempt.input.button};
    // The lower limit of 1 gives every round at least one frame; with 0 a round could pass without
    // moving the attempt on.
    const int until = attempt.frame + static_cast<int>(random.uniform(1, kLongestRandomHold));
    while (attempt.running() && attempt.frame < until) {
      course.advance(attempt, input);
      if (fault_of(attempt)) return findings.note_fault(attempt);
    }
  }
}

/// Whether a player who comes back at a checkpoint with the button up can rest, and still win or
/// stay alive until the horizon.
bool goes_on(const Course& course, const Attempt& saved, int rest, int horizon) {
  Attempt attempt = course.restore(saved);
  for (int i = 0; i < rest && attempt.running(); ++i) course.advance(attempt, {});
  // The rest itself can end the attempt, and then only a win will do.
  if (!attempt.running()) return attempt.won;
  const int k = course.level().steadiness;
  // The phase comes from the frame in which the rest ended: with k at 4, frame 30 gives phase 2.
  const Attempt last = find_any_run(course, attempt, {k, attempt.frame % k}, horizon).last;
  // Still being alive at the horizon is enough, even if the level has not been won by then.
  return last.won || (!last.dead && last.frame >= horizon);
}

Verdict check_checkpoints(const Course& course, const Inputs& run,
                          const std::map<int, std::vector<Attempt>>& arrivals) {
  std::vector<std::string> findings;
  std::size_t tried = 0;
  int last = 0;
  for (const auto& [frame, others] : arrivals) {
    // The run's own arrival serves only to name the place; the ones put to the test are in
    // `others`.
    const Attempt arrival = course.follow(run, frame);
    const auto note = [&](std::string_view what) {
      findings.push_back(fmt::format("{}: {}", course.where(arrival), what));
    };
    // exchange hands back the previous checkpoint's frame while storing this one, so the first gap
    // is measured from frame 0.
    if (frame - std::exchange(last, frame) > kLongestCheckpointGap) note("too long after the last");
    int doomed = 0;
    int doomed_held = 0;
    for (const Attempt& other : others) {
      // These arrivals rest for a single frame, and the horizon counts from the frame they arrived
      // in.
      if (goes_on(course, other, 1, other.frame + kRecovery)) continue;
      ++doomed;
      // Adds one if the button was down on arrival, so the message tells how many of the doomed
      // came in holding it.
      doomed_held += other.input.button;
    }
    if (doomed > 0) {
      note(fmt::format("{} of {} arrivals are doomed, {} of them held", doomed, others.size(),
                       doomed_held));
    }
    tried += others.size();
  }
  // The stretch from the last checkpoint to the end of the run obeys the same limit.
  if (std::ssize(run) - last > kLongestCheckpointGap) findings.emplace_back("none near the end");
  return verdict(fmt::format("{} checkpoints, {} ways to arrive", arrivals.size(), tried),
                 findings);
}

}  // namespace

Verdict check_steadiness(const Course& course, int k) {
  std::vector<std::string> findings;
  for (int phase = 0; phase < k; ++phase) {
    // Each phase needs a winning run of its own. The search uses the course, which leaves out
    // scenery and delays objects, so the run found is then played in a new world in the real room
    // before it counts.
    const auto [last, inputs] = find_any_run(course, course.start(), {k, phase});
    if (!last.won) {
      findings.push_back(
          fmt::format("phase {}: every attempt ends by {}", phase, course.where(last)));
    } else if (!wins(World(course.content()), course.room(), inputs)) {
      findings.push_back(fmt::format("phase {}: the run found does not win the real room", phase));
    }
  }
  return verdict(fmt::format("steadiness {}", k), findings);
}

Verdict check_run(const Course& course, const Inputs& run) {
  if (!wins(World(course.content()), course.room(), run)) return {false, "the run does not win"};
  const std::vector<Press> presses = presses_of(course, run);
  // A fraction from 0 to 1, multiplied by 100 only for the text. The text reads the same on pass
  // and failure, and just the flag differs.
  const double share = share_on_beat(presses);
  return {
      share >= kLeastShareOnBeat,
      fmt::format("the run wins in {:.1f} s with {} presses; {:.0f}% of taps are on the beat",
                  static_cast<double>(run.size()) / kFramesPerSecond, presses.size(), share * 100)};
}

Verdict check_coins(const Course& course) {
  const Steadiness steadiness{course.level().steadiness};
  const auto may_act = [&](const Attempt& attempt) { return steadiness.may_act(attempt.frame); };
  // The survey favours low costs, so the coin count is negated: 7 coins cost -7 and beat 5. The
  // cost so far is ignored because the global is read anew after each step.
  const auto greed = [](double, const Attempt&, const Attempt& after) {
    return -after.world[global::coinsxd];
  };
  const Attempt last = survey(course, {may_act, greed}).last;
  if (!last.won) return {false, "coins: every attempt ends by " + course.where(last)};
  std::vector<std::string> findings;
  // A coin still in the world when the attempt has won counts as not collected.
  last.world.state().instances.each([&](const Instance& coin) {
    if (coin.kind != MONEDA_EXTRA) return;
    // The coin's x is relative to the view, and last.x() - kVehicleX is the distance travelled. A
    // coin at -100 after 5000 travelled is reported at 4900.
    findings.push_back("out of reach: " + course.where(coin.position.x + last.x() - kVehicleX));
  });
  const auto coins =
      std::ranges::count(course.level().room.placements, MONEDA_EXTRA, &Placement::kind);
  return verdict(fmt::format("{} coins", coins), findings);
}

Verdict check_restores(const Course& course, const Inputs& run) {
  std::vector<std::string> findings;
  const std::vector<int> frames = checkpoint_frames(course, run);
  for (const int frame : frames) {
    const Attempt arrival = course.follow(run, frame);
    // No attempt gets as far as this horizon, so here staying alive is not enough and the search
    // has to win.
    if (!goes_on(course, arrival, kRestAtCheckpoint, std::numeric_limits<int>::max())) {
      findings.push_back(course.where(arrival) +
                         ": it cannot rest half a second here and still win");
    }
  }
  return verdict(fmt::format("won from each of {} checkpoints", frames.size()), findings);
}

Verdict check_margins(const Course& course, const Inputs& run) {
  const int bound = course.level().margin;
  const std::vector<Edge> edges = edges_of(run);
  if (edges.empty()) return {true, "no press"};
  const std::vector<Margin> margins = margins_of(course, run, bound);
  std::vector<std::string> findings;
  // Edges and margins are paired by index, so margins_of must return one margin for each edge in
  // the same order.
  for (std::size_t i = 0; i < edges.size(); ++i) {
    if (margins[i].holds(bound)) continue;
    findings.push_back(describe(course, run, edges[i], margins[i]));
  }
  return verdict(fmt::format("every press and release can come {} frame{} early or late", bound,
                             bound == 1 ? "" : "s"),
                 findings);
}

Verdict check_mindless_play(const Course& course) {
  for (int period = 1; period <= kLongestTapPeriod; ++period) {
    // Tries the button up for one frame in each period, down for about half of it, and down for
    // one frame. Period 1 gives 0, 0 and 1, which covers never pressing and never letting go;
    // period 64 gives 63, 32 and 1.
    for (const int frames_down : {period - 1, period / 2, 1}) {
      // The same rhythm can end differently when it starts a frame later, so every shift is
      // played. The first win settles the verdict.
      for (int phase = 0; phase < period; ++phase) {
        if (!wins_by_tapping(course, period, frames_down, phase)) continue;
        return {false, fmt::format("won by holding {} frames in every {}", frames_down, period)};
      }
    }
  }
  return {true, "mindless play does not win"};
}

Verdict check_random_play(const Course& course, const Inputs& run, int attempts) {
  // The level's start is always in the list, so the remainder taken below never divides by zero.
  std::vector<Attempt> starts{course.start()};
  for (const int frame : checkpoint_frames(course, run)) {
    starts.push_back(course.follow(run, frame));
  }
  Random random;
  Findings findings(course);
  for (int i = 0; i < attempts; ++i) {
    // Starts are taken in rotation: with three of them, attempts 0, 3 and 6 begin at the level's
    // start. They share one Random, which carries on from attempt to attempt and does not repeat
    // the same moves.
    play_at_random(course, starts[i % starts.size()], random, findings);
  }
  return verdict(fmt::format("{} random attempts", attempts), findings.list());
}

std::vector<Verdict> check_every_way(const Course& course, const Inputs& run) {
  std::map<int, std::vector<Attempt>> arrivals;
  // Indexing creates an empty list for each checkpoint frame. watch adds only to frames already
  // present, so these keys decide which arrivals are kept.
  for (const int frame : checkpoint_frames(course, run)) arrivals[frame];
  Findings faults(course);
  Findings idling(course);

  // The cost counts frames without input downward, so the survey keeps the idlest attempts.
  const auto idleness = [](double so_far, const Attempt&, const Attempt& after) {
    // Goes down by one in every frame with the button up, and back to 0 on a press or during the
    // opening.
    return after.input.button || after.frame < kOpening ? 0 : so_far - 1;
  };
  const auto watch = [&](const Attempt& attempt, double cost) {
    faults.note_fault(attempt);
    // The cost moves in whole steps, so equality holds in just one frame of an idle stretch, and a
    // longer stretch is not noted again.
    if (-cost == kLongestIdle) idling.note(attempt, "five idle seconds end");
    if (const auto at = arrivals.find(attempt.frame); at != arrivals.end()) {
      // Stores a copy, because check_checkpoints needs the arrivals after the survey has ended.
      at->second.push_back(attempt);
    }
  };
  // Input may change in any frame here, not only in those a steadiness would allow. The survey
  // must finish before the verdicts are built, since watch fills all three collections during it.
  const auto [last, inputs] =
      survey(course, {[](const Attempt&) { return true; }, idleness, watch, kWaysFollowed});
  // If no way wins, the first verdict must fail. Should note drop this finding, the list already
  // holds another and the verdict fails all the same.
  if (!last.won) faults.note(last, "the survey ends");

  std::vector<Verdict> verdicts{verdict("every way keeps to the room", faults.list()),
                                check_checkpoints(course, run, arrivals)};
  // A how-to-play room may have long idle stretches, so it gets no verdict on them.
  if (!course.is_lesson()) verdicts.push_back(verdict("no idle stretch", idling.list()));
  return verdicts;
}

}  // namespace brinco::solve
