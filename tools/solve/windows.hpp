#pragma once

#include <limits>

#include "solve/course.hpp"

// How far a person's timing may stray from a winning run's and the level still be won.
namespace brinco::solve {

/// A change of the button.
struct Edge {
  int frame = 0;
  bool press = false;
};

std::vector<Edge> edges_of(const Inputs& run);

/// How a player who has just pressed or released somewhere else than planned goes on.
struct Replanning {
  /// Frames after the edge for which the player must stay alive to count as still winning; the
  /// whole proof asks for the win itself.
  int horizon = std::numeric_limits<int>::max();
  /// The farthest an edge is moved either way.
  int reach = 8;
};

/// The frames around an edge's own at which it can come and the level still be won, every later
/// input re-planned at the level's steadiness.
struct Window {
  int early = 0;
  int late = 0;

  int width() const { return early + late + 1; }
  /// Where its middle lies from the edge's own frame, rounded toward the edge.
  int middle() const { return (late - early) / 2; }
};

/// The window of the edge at `edge` of `plan`, which `from` has followed up to but not including
/// that edge; `earliest` is the first frame at which it could come, just after the edge before.
Window window_of(const Course& course, const Attempt& from, const Inputs& plan, Edge edge,
                 int earliest, const Replanning& replanning);

/// The window of every edge of a run, worked out side by side.
std::vector<Window> windows_of(const Course& course, const Inputs& run,
                               const Replanning& replanning);

/// The run with each edge moved, where it has to be, so that it can come up to two frames early
/// or late; an edge that has that room already stays on its frame, and so on the beat.
Inputs with_room_to_stray(const Course& course, Inputs run);

/// How a player who has moved an edge may go on where the rest of its plan no longer wins.
enum class Correction {
  kNone,
  /// Any new plan, acting only in every `steadiness`-th frame from the next frame on.
  kOnePhase,
  /// A new plan in each of the steadiness's phases, so that the correction hangs on no frame.
  kEveryPhase,
};

/// Plays `plan` on from `from` with the edge at `edge` moved to frame `at`: the button keeps its
/// state until then, the pointer keeps to the plan. It keeps to the rest of the plan if that
/// still wins, and else re-plans as `correction` allows. The inputs returned replace the plan from
/// `from` on; none if it loses.
std::optional<Inputs> move_edge(const Course& course, const Attempt& from, const Inputs& plan,
                                Edge edge, int at, int horizon,
                                Correction correction = Correction::kEveryPhase);

/// How a player who has landed the edge at `edge` of `plan` at frame `at` gets back on its plan:
/// it re-times its next few presses and releases as little as lets it still win. The inputs
/// returned replace the plan from `from` on; none if no such re-timing wins.
std::optional<Inputs> rejoin(const Course& course, const Attempt& from, const Inputs& plan,
                             Edge edge, int at);

}  // namespace brinco::solve
