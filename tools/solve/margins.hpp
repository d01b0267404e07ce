#pragma once

#include <optional>

#include "solve/course.hpp"

// How far a person's timing may stray from a winning run's and the level still be won. A person
// corrects only by sight, re-timing what comes next; it cannot find a new way through.
namespace brinco::solve {

/// A change of the button.
struct Edge {
  int frame = 0;
  bool press = false;
};

std::vector<Edge> edges_of(const Inputs& run);

/// How a player who has landed an edge off its plan goes on: it re-times the next few edges of
/// the button, each by a few frames, as little in all as still wins, and keeps every later edge as
/// planned.
struct Correction {
  /// What replaces the plan from the attempt on; none if no such re-timing wins.
  std::optional<Inputs> inputs;
  /// Where along the level the attempt that lived longest was lost, if none won; none if the
  /// edges could not be re-timed in order at all.
  std::optional<double> lost_at;
};

/// The correction of `plan`, which `from` has followed, once the edge at `edge` has come at frame
/// `at` instead. Both frames are from `from` on.
Correction correct(const Course& course, const Attempt& from, const Inputs& plan, Edge edge,
                   int at);

/// How many frames earlier and later than the run's own an edge can come, the level still won by
/// a correction. A side is counted as far as `reach`.
struct Margin {
  int early = 0;
  int late = 0;
  /// Whether the edge before it stops the early side first: a press cannot come before the release
  /// that comes before it, nor a release before its press.
  bool early_stopped_by_edge = false;
  /// Where the attempt is lost one frame past a side that is cut short within the reach; none where
  /// the next edges cannot be re-timed in order, as a press that comes later than its release can.
  std::optional<double> early_loss;
  std::optional<double> late_loss;
  /// Whether a side is cut short within the reach.
  bool early_cut = false;
  bool late_cut = false;

  /// Whether it can come `frames` earlier and later; the early side may end at the edge before.
  bool holds(int frames) const {
    return (early >= frames || early_stopped_by_edge) && late >= frames;
  }
};

/// The edge of `run` and its margin in words: which it is, its two sides, where it comes, and
/// where an attempt one frame past a side cut short is lost.
std::string describe(const Course& course, const Inputs& run, Edge edge, const Margin& margin);

/// The margin of every edge of the run, worked out side by side.
std::vector<Margin> margins_of(const Course& course, const Inputs& run, int reach);

/// How a run is played on once one of its edges has come elsewhere.
enum class Going {
  /// The next edges re-timed as a player corrects.
  kCorrected,
  /// The rest of the run as it stands, but for a release that a press coming later takes along:
  /// room for a hand that strays twice running, such as a charge held long enough for a press that
  /// comes late and a release that comes early.
  kAsItStands,
};

/// The run with each edge moved by up to three frames toward the middle of the frames at which it
/// wins, played on as `going` says; then each edge still short of the level's margin moved where
/// that leaves fewer edges short near it. A tap stays on its beat, so that the run keeps its music.
Inputs with_room_to_stray(const Course& course, Inputs run, Going going = Going::kAsItStands);

}  // namespace brinco::solve
