/*
 * Two searches through the inputs of a level, both advancing copies of attempts and using
 * fingerprints to drop situations already met. The depth-first one follows a single line of play,
 * goes back to the latest fork when that line ends, and stops at the first success. The survey
 * advances all its branches by one frame at a time, so they can be compared by cost, and makes its
 * grain coarser when they become too many. If nothing wins, both still return an attempt with the
 * inputs that led to it.
 */
#include "solve/search.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_set>

#include "solve/moves.hpp"

namespace brinco::solve {
namespace {

constexpr Grain kFineGrain{4, 1.5};
constexpr double kCoarsening = 1.3;
/// Any coarser, and the piñata's three jumps would look alike, so that only the cheapest was kept.
constexpr int kMostCoarsenings = 6;
/// A dead end is never the fault of a choice made longer ago than this; or if so, it is unfair.
constexpr int kLongestBacktrack = 5 * kFramesPerSecond;
/// An attempt that goes on this long after the level's last beat has lost its way.
constexpr int kOvertime = 10 * kFramesPerSecond;

int last_frame(const Course& course) {
  const Level& level = course.level();
  return static_cast<int>(level.beat_xs.size()) * level.frames_per_beat + kOvertime;
}

// The stack holds the forks along the present line of play, and inputs_ the inputs that led to its
// tip. The result is moved out of best_, so an object serves for one run.
class DepthFirst {
 public:
  DepthFirst(const Course& course, const Attempt& from, Steadiness steadiness, int horizon)
      : course_(course), steadiness_(steadiness), horizon_(horizon), best_{from, {}} {}

  Outcome run() {
    const Attempt from = best_.last;
    stack_.push_back({from, choices_for(from)});
    while (!stack_.empty() && !done(best_.last)) try_next_choice();
    return std::move(best_);
  }

 private:
  struct Fork {
    Attempt attempt;
    /// Tried from the back.
    std::vector<Input> untried;
    std::size_t inputs_so_far = 0;
  };

  bool done(const Attempt& attempt) const {
    // A win counts at any frame, but reaching the horizon counts only if the attempt is still
    // alive there.
    return attempt.won || (!attempt.dead && attempt.frame >= horizon_);
  }

  std::vector<Input> choices_for(const Attempt& attempt) const {
    if (!steadiness_.may_act(attempt.frame)) return {attempt.input};
    std::vector<Input> inputs = choices(attempt);
    // Choices are taken from the back, so reversing them has the button up tried first.
    std::ranges::reverse(inputs);
    return inputs;
  }

  void try_next_choice() {
    Fork& fork = stack_.back();
    // Forks too far behind the farthest attempt are dropped with their choices untried, which
    // keeps a dead end from reopening the whole level.
    if (fork.untried.empty() || fork.attempt.frame < best_.last.frame - kLongestBacktrack) {
      return stack_.pop_back();
    }
    const Input input = fork.untried.back();
    fork.untried.pop_back();
    // The fork keeps its own attempt for its other choices, and the inputs are cut back to those
    // that led to it.
    Attempt attempt = fork.attempt;
    inputs_.resize(fork.inputs_so_far);
    // Plays the chosen input for one frame and then holds it until the player may act again. With
    // k 4 and phase 0, a choice made in frame 8 lasts until frame 12.
    do {
      course_.advance(attempt, input);
      inputs_.push_back(input);
    } while (attempt.running() && !steadiness_.may_act(attempt.frame));

    // Dead attempts count here too, so the farthest one is returned if all fail. A success
    // replaces even an attempt that got farther.
    if (done(attempt) || attempt.frame > best_.last.frame) best_ = {attempt, inputs_};
    if (attempt.running() && attempt.frame < last_frame(course_) &&
        seen_.insert(fingerprint(attempt, kFineGrain)).second) {
      std::vector<Input> untried = choices_for(attempt);
      // Growing the stack can move its forks, so the reference taken above must not be used after
      // this.
      stack_.push_back({std::move(attempt), std::move(untried), inputs_.size()});
    }
  }

  const Course& course_;
  Steadiness steadiness_;
  int horizon_;
  Outcome best_;
  Inputs inputs_;
  std::vector<Fork> stack_;
  std::unordered_set<std::uint64_t> seen_;
};

// Between rounds the living branches are all at the same frame, and at least one is left. Their
// histories are chains in steps_, where branches with a common past share its steps.
class Survey {
 public:
  Survey(const Course& course, const Goal& goal) : course_(course), goal_(goal) {}

  Outcome run() {
    Branches living;
    living.push_back(std::make_unique<Branch>(Branch{course_.start()}));
    while (true) {
      Branches next = grow(living);
      const Branch* winner = cheapest_winner(next);
      // Winners are looked for first, since a winning frame ends the survey even if other branches
      // are still alive. When all are dead, any will do as the farthest, as all died in this
      // frame.
      if (winner) return outcome_of(*winner);
      const auto alive = std::ranges::find_if(next, [](auto& b) { return !b->attempt.dead; });
      if (alive == next.end()) return outcome_of(*next.back());
      if ((*alive)->attempt.frame > last_frame(course_)) return outcome_of(**alive);
      // Only now can the parents be reused, because their children were copied from them.
      discard(living);
      living = thin_out(std::move(next));
    }
  }

 private:
  static constexpr std::size_t kNoStep = SIZE_MAX;

  struct Step {
    Input input;
    // An index, not a pointer, so it stays valid when steps_ grows.
    std::size_t earlier = kNoStep;
  };

  struct Branch {
    Attempt attempt;
    double cost = 0;
    /// The step before its latest input.
    std::size_t earlier = kNoStep;
    std::size_t latest = kNoStep;
  };
  using Branches = std::vector<std::unique_ptr<Branch>>;

  /// Copying into a discarded branch allocates nothing.
  std::unique_ptr<Branch> copy_of(const Branch& branch) {
    if (spare_.empty()) return std::make_unique<Branch>(branch);
    std::unique_ptr<Branch> copy = std::move(spare_.back());
    spare_.pop_back();
    *copy = branch;
    return copy;
  }

  void discard(Branches& branches) {
    std::ranges::move(branches, std::back_inserter(spare_));
    branches.clear();
  }

  Branches grow(const Branches& living) {
    Branches next;
    for (const auto& parent : living) {
      const Attempt& before = parent->attempt;
      for (const Input& input : goal_.may_act(before) ? choices(before) : Inputs{before.input}) {
        Branch& child = *next.emplace_back(copy_of(*parent));
        course_.advance(child.attempt, input);
        child.cost = goal_.cost(parent->cost, before, child.attempt);
        // The child has no step of its own yet; latest still holds its parent's until thin_out
        // records one.
        child.earlier = parent->latest;
      }
    }
    return next;
  }

  static const Branch* cheapest_winner(const Branches& branches) {
    const Branch* winner = nullptr;
    for (const auto& branch : branches) {
      if (branch->attempt.won && (!winner || branch->cost < winner->cost)) winner = branch.get();
    }
    return winner;
  }

  Branches thin_out(Branches branches) {
    // Cheapest first, because keep_unlike keeps the first branch of each fingerprint.
    std::ranges::stable_sort(branches, {}, [](const auto& branch) { return branch->cost; });
    // The grain gets one notch finer in each frame and is coarsened again only while there are too
    // many branches. At the sixth notch the survey goes on even with more than most_attempts.
    coarsenings_ = std::max(coarsenings_ - 1, 0);
    keep_unlike(branches);
    while (branches.size() > goal_.most_attempts && coarsenings_ < kMostCoarsenings) {
      ++coarsenings_;
      keep_unlike(branches);
    }
    for (const auto& branch : branches) {
      branch->latest = steps_.size();
      // Steps are stored for survivors only, so dropped branches leave nothing behind in the
      // history.
      steps_.push_back({branch->attempt.input, branch->earlier});
      if (goal_.watch) goal_.watch(branch->attempt, branch->cost);
    }
    return branches;
  }

  void keep_unlike(Branches& branches) {
    // At six coarsenings the factor is about 4.83, which makes the grain about 19.3 in height and
    // 7.2 in speed.
    const double factor = std::pow(kCoarsening, coarsenings_);
    const Grain grain{kFineGrain.height * factor, kFineGrain.speed * factor};
    std::unordered_set<std::uint64_t> seen;
    Branches kept;
    for (auto& branch : branches) {
      const bool keep =
          !branch->attempt.dead && seen.insert(fingerprint(branch->attempt, grain)).second;
      (keep ? kept : spare_).push_back(std::move(branch));
    }
    branches = std::move(kept);
  }

  Outcome outcome_of(const Branch& branch) const {
    // The latest input comes from the attempt itself, so this also works for a branch that
    // thin_out has not recorded. The chain runs backwards and is reversed at the end.
    Inputs inputs{branch.attempt.input};
    for (std::size_t step = branch.earlier; step != kNoStep; step = steps_[step].earlier) {
      inputs.push_back(steps_[step].input);
    }
    std::ranges::reverse(inputs);
    return {branch.attempt, std::move(inputs)};
  }

  const Course& course_;
  const Goal& goal_;
  std::vector<Step> steps_;
  Branches spare_;
  int coarsenings_ = 0;
};

}  // namespace

Outcome find_any_run(const Course& course, const Attempt& from, Steadiness steadiness,
                     int horizon) {
  return DepthFirst(course, from, steadiness, horizon).run();
}

Outcome survey(const Course& course, const Goal& goal) {
  return Survey(course, goal).run();
}

}  // namespace brinco::solve
