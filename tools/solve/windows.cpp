#include "solve/windows.hpp"

#include <algorithm>

#include "solve/moves.hpp"
#include "solve/parallel.hpp"
#include "solve/search.hpp"

namespace brinco::solve {
namespace {

/// Frames either way that a person's press or release may stray from where it is meant.
constexpr int kRoomToStray = 2;

/// A player who gets back on its plan re-times each of its next few edges by a few frames, and
/// all of them together by not much more.
constexpr int kRetimedEdges = 3;
constexpr int kRetimeReach = 3;
constexpr int kMostRetiming = 4;

bool survives(const Attempt& attempt, int horizon) {
  return attempt.won || (!attempt.dead && attempt.frame >= horizon);
}

/// Whether the edge can come at `at` and the level still be won.
bool holds_at(const Course& course, const Attempt& from, const Inputs& plan, Edge edge, int at,
              int horizon) {
  return move_edge(course, from, plan, edge, at, horizon).has_value();
}

/// Whether a press may move from its frame to `at` and keep the music: a tap within a frame of a
/// beat or half-beat stays so. `pressing` is the attempt as the press comes.
bool keeps_beat(const Course& course, const Attempt& pressing, Edge edge, int at) {
  if (!edge.press || !has_tapping_vehicle(pressing)) return true;
  const int per_beat = course.level().frames_per_beat;
  return is_on_beat(at, per_beat) || !is_on_beat(edge.frame, per_beat);
}

/// Every way of re-timing the next edges within those bounds, the smallest first.
const std::vector<std::vector<int>>& retimings() {
  static const std::vector<std::vector<int>> table = [] {
    std::vector<std::vector<int>> all{{}};
    for (int i = 0; i < kRetimedEdges; ++i) {
      std::vector<std::vector<int>> longer;
      for (const auto& shifts : all) {
        for (int shift = -kRetimeReach; shift <= kRetimeReach; ++shift) {
          longer.push_back(shifts);
          longer.back().push_back(shift);
        }
      }
      all = std::move(longer);
    }
    const auto total = [](const std::vector<int>& shifts) {
      int sum = 0;
      for (const int shift : shifts) sum += std::abs(shift);
      return sum;
    };
    std::erase_if(all, [&](const auto& shifts) { return total(shifts) > kMostRetiming; });
    std::ranges::stable_sort(all, std::less{}, total);
    return all;
  }();
  return table;
}

}  // namespace

std::vector<Edge> edges_of(const Inputs& run) {
  std::vector<Edge> edges;
  bool down = false;
  for (int frame = 0; std::cmp_less(frame, run.size()); ++frame) {
    if (run[frame].button == down) continue;
    down = run[frame].button;
    edges.push_back({frame, down});
  }
  return edges;
}

std::optional<Inputs> move_edge(const Course& course, const Attempt& from, const Inputs& plan,
                                Edge edge, int at, int horizon, Correction correction) {
  const int end = horizon == std::numeric_limits<int>::max() ? horizon : at + 1 + horizon;
  // The hand that moves the pointer keeps to the plan; only the button keeps its old state until
  // the edge and takes the new one from there.
  const auto planned = [&](int frame) {
    Input input = plan[std::min<std::size_t>(frame, plan.size() - 1)];
    if (frame < at) {
      input.button = from.input.button;
    } else if (frame <= std::max(at, edge.frame)) {
      input.button = edge.press;
    }
    return input;
  };

  Attempt attempt = from;
  Inputs inputs;
  while (attempt.running() && attempt.frame <= at) {
    inputs.push_back(planned(attempt.frame));
    course.advance(attempt, inputs.back());
  }
  if (!attempt.running()) return attempt.won ? std::optional(inputs) : std::nullopt;

  Attempt rest = attempt;
  Inputs kept = inputs;
  while (rest.running() && rest.frame < std::ssize(plan) && rest.frame < end) {
    kept.push_back(planned(rest.frame));
    course.advance(rest, kept.back());
  }
  if (survives(rest, end)) return kept;
  if (correction == Correction::kNone) return std::nullopt;

  // A correction must not hang on one frame either: where it is asked for, it has to work
  // whichever frames of the clock the player's next moves fall on. The first phase tried may act
  // at once.
  const int k = course.level().steadiness;
  const int phases = correction == Correction::kEveryPhase ? k : 1;
  Inputs replanned;
  for (int phase = attempt.frame; phase < attempt.frame + phases; ++phase) {
    const Outcome outcome = find_any_run(course, attempt, {k, phase % k}, end);
    if (!survives(outcome.last, end)) return std::nullopt;
    if (replanned.empty()) replanned = outcome.inputs;
  }
  inputs.insert(inputs.end(), replanned.begin(), replanned.end());
  return inputs;
}

std::optional<Inputs> rejoin(const Course& course, const Attempt& from, const Inputs& plan,
                             Edge edge, int at) {
  const std::vector<Edge> edges = edges_of(plan);
  const auto after = std::ranges::upper_bound(edges, edge.frame, {}, &Edge::frame);
  const std::vector<Edge> next(
      after, after + std::min<std::ptrdiff_t>(kRetimedEdges, edges.end() - after));
  const int beyond =
      after + std::ssize(next) == edges.end() ? std::ssize(plan) : after[std::ssize(next)].frame;
  for (const std::vector<int>& shifts : retimings()) {
    // Each edge stays after the one before it and before the first that is not re-timed.
    std::vector<Edge> landed{{at, edge.press}};
    bool fits = true;
    for (std::size_t i = 0; i < shifts.size(); ++i) {
      if (i >= next.size()) {
        fits = fits && shifts[i] == 0;
        continue;
      }
      landed.push_back({next[i].frame + shifts[i], next[i].press});
      fits = fits && landed.back().frame > landed[i].frame && landed.back().frame < beyond;
    }
    if (!fits) continue;

    // Up to the later of each edge's old and new frame the button follows the edges as landed,
    // and from there the plan again.
    const int last =
        std::max({edge.frame, landed.back().frame, next.empty() ? 0 : next.back().frame});
    Inputs inputs(plan.begin() + from.frame, plan.end());
    bool down = from.input.button;
    for (int frame = from.frame, i = 0; frame <= last && frame < std::ssize(plan); ++frame) {
      while (i < std::ssize(landed) && landed[i].frame <= frame) down = landed[i++].press;
      inputs[frame - from.frame].button = down;
    }
    Attempt attempt = from;
    while (attempt.running() && attempt.frame < std::ssize(plan)) {
      course.advance(attempt, inputs[attempt.frame - from.frame]);
    }
    if (attempt.won) return inputs;
  }
  return std::nullopt;
}

Window window_of(const Course& course, const Attempt& from, const Inputs& plan, Edge edge,
                 int earliest, const Replanning& replanning) {
  Window window;
  const auto holds = [&](int at) {
    return holds_at(course, from, plan, edge, at, replanning.horizon);
  };
  while (window.early < replanning.reach && edge.frame - window.early - 1 >= earliest &&
         holds(edge.frame - window.early - 1)) {
    ++window.early;
  }
  while (window.late < replanning.reach && holds(edge.frame + window.late + 1)) ++window.late;
  return window;
}

std::vector<Window> windows_of(const Course& course, const Inputs& run,
                               const Replanning& replanning) {
  const std::vector<Edge> edges = edges_of(run);
  std::vector<int> earliest;
  std::vector<Attempt> starts;
  Attempt attempt = course.start();
  for (std::size_t i = 0; i < edges.size(); ++i) {
    earliest.push_back(i == 0 ? 0 : edges[i - 1].frame + 1);
    const int from = std::max(earliest.back(), edges[i].frame - replanning.reach);
    while (attempt.frame < from) course.advance(attempt, run[attempt.frame]);
    starts.push_back(attempt);
  }
  std::vector<Window> windows(edges.size());
  for_each_index(edges.size(), [&](std::size_t i) {
    windows[i] = window_of(course, starts[i], run, edges[i], earliest[i], replanning);
  });
  return windows;
}

Inputs with_room_to_stray(const Course& course, Inputs run) {
  const Replanning replanning;
  for (std::size_t i = 0;; ++i) {
    const std::vector<Edge> edges = edges_of(run);
    if (i >= edges.size()) return run;
    const Edge edge = edges[i];
    const int earliest = i == 0 ? 0 : edges[i - 1].frame + 1;
    const Attempt from = course.follow(run, std::max(earliest, edge.frame - replanning.reach));
    const Window window = window_of(course, from, run, edge, earliest, replanning);
    const int room = std::min(kRoomToStray, (window.width() - 1) / 2);
    const int at =
        std::clamp(edge.frame, edge.frame - window.early + room, edge.frame + window.late - room);
    Attempt pressing = from;
    while (pressing.frame < edge.frame) course.advance(pressing, run[pressing.frame]);
    // Nearest the target first. Only a move that keeps the beat and the rest of the run is taken,
    // so that a move never loses the run its music.
    for (int step = at; step != edge.frame; step += at < edge.frame ? 1 : -1) {
      if (!keeps_beat(course, pressing, edge, step)) continue;
      const auto rest =
          move_edge(course, from, run, edge, step, replanning.horizon, Correction::kNone);
      if (!rest) continue;
      run.resize(from.frame);
      run.insert(run.end(), rest->begin(), rest->end());
      break;
    }
  }
}

}  // namespace brinco::solve
