#include "solve/margins.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <span>

#include "solve/moves.hpp"
#include "solve/parallel.hpp"

namespace brinco::solve {
namespace {

/// A player who gets back on its plan re-times the next few edges that it sees coming, each by a
/// few frames.
constexpr int kRetimedEdges = 3;
constexpr int kRetimeReach = 3;

/// A run's edge is moved by up to this many frames, where it has to be, toward the middle of its
/// margin, and the margin is judged this far on each side: a press or release with this much room
/// either way has all that a hand needs.
constexpr int kMostMove = kRetimeReach;
constexpr int kRoomToStray = 4;

/// How many frames each of the next edges moves.
using Retiming = std::array<int, kRetimedEdges>;

int total(const Retiming& shifts) {
  int sum = 0;
  for (const int shift : shifts) sum += std::abs(shift);
  return sum;
}

/// Less in all first; among equals, the one that moves the nearer edges more.
bool nearer_first(const Retiming& a, const Retiming& b) {
  if (total(a) != total(b)) return total(a) < total(b);
  for (int i = 0; i < kRetimedEdges; ++i) {
    if (std::abs(a[i]) != std::abs(b[i])) return std::abs(a[i]) > std::abs(b[i]);
  }
  return false;
}

/// Every way of re-timing the next edges, the least in all first and, among equals, the nearer
/// edges moved first.
const std::vector<Retiming>& retimings() {
  static const std::vector<Retiming> kAll = [] {
    constexpr int kSpan = 2 * kRetimeReach + 1;
    int count = 1;
    for (int i = 0; i < kRetimedEdges; ++i) count *= kSpan;
    std::vector<Retiming> all;
    all.reserve(count);
    for (int code = 0; code < count; ++code) {
      Retiming shifts{};
      for (int i = kRetimedEdges - 1, rest = code; i >= 0; --i, rest /= kSpan) {
        shifts[i] = rest % kSpan - kRetimeReach;
      }
      all.push_back(shifts);
    }
    // Codes count up with the nearest edge's shift as the first digit, so among equals that
    // differ only in sign the earlier comes first.
    std::ranges::stable_sort(all, nearer_first);
    return all;
  }();
  return kAll;
}

/// The edges of one correction: the one that was moved, then each re-timed one, all from the
/// attempt's frame on; and the last frame up to which they, and not the plan, set the button.
struct Landing {
  std::vector<Edge> edges;
  int last = 0;

  /// The edges that have come by `frame`, which alone decide the button up to it.
  std::span<const Edge> by(int frame) const {
    return {edges.begin(), std::ranges::upper_bound(edges, frame, {}, &Edge::frame)};
  }

  /// What replaces the plan from the attempt `from` on.
  Inputs inputs(const Attempt& from, const Inputs& plan) const {
    Inputs inputs(plan.begin() + from.frame, plan.end());
    bool down = from.input.button;
    for (int frame = from.frame, i = 0; frame <= last && frame < std::ssize(plan); ++frame) {
      while (i < std::ssize(edges) && edges[i].frame <= frame) down = edges[i++].press;
      inputs[frame - from.frame].button = down;
    }
    return inputs;
  }
};

/// The edges of a plan that follow one edge, and which of them a correction re-times.
class Retimed {
 public:
  Retimed(const Inputs& plan, Edge edge) : edge_(edge) {
    const std::vector<Edge> edges = edges_of(plan);
    const auto after = std::ranges::upper_bound(edges, edge.frame, {}, &Edge::frame);
    const auto count = std::min<std::ptrdiff_t>(kRetimedEdges, edges.end() - after);
    next_.assign(after, after + count);
    beyond_ = after + count == edges.end() ? static_cast<int>(plan.size()) : after[count].frame;
  }

  /// The edges with the one that was moved landed at `at` and the next moved by `shifts`; none if
  /// they would not keep their order, each after the one before it and before the first that is
  /// not re-timed.
  std::optional<Landing> land(int at, const Retiming& shifts) const {
    Landing landing{{{at, edge_.press}}, std::max(at, edge_.frame)};
    for (std::size_t i = 0; i < shifts.size(); ++i) {
      if (i >= next_.size()) {
        if (shifts[i] != 0) return std::nullopt;
        continue;
      }
      const int frame = next_[i].frame + shifts[i];
      if (frame <= landing.edges.back().frame || frame >= beyond_) return std::nullopt;
      landing.edges.push_back({frame, next_[i].press});
      // Up to the later of each edge's old and new frame the button follows the edges as
      // landed, and from there the plan again.
      landing.last = std::max({landing.last, frame, next_[i].frame});
    }
    return landing;
  }

 private:
  Edge edge_;
  std::vector<Edge> next_;
  int beyond_ = 0;
};

/// A correction that was lost: it died in `frame`, which its landed edges decided alone.
struct Loss {
  int frame = 0;
  std::vector<Edge> decided;
};

/// Whether a correction does just what a lost one did up to the frame in which it died, and so
/// dies there too.
bool repeats(const Landing& landing, const Loss& loss) {
  const auto same = [](const Edge& a, const Edge& b) {
    return a.frame == b.frame && a.press == b.press;
  };
  return loss.frame < landing.last &&
         std::ranges::equal(landing.by(loss.frame), loss.decided, same);
}

/// A player who lands a press earlier than planned must have let go before it, and a release
/// cannot come before its press: the first frame at which the edge at `index` may come.
int earliest_frame(const std::vector<Edge>& edges, std::size_t index) {
  return index == 0 ? 0 : edges[index - 1].frame + 1;
}

/// The correction that tries only the re-timings `tried`, in their order.
Correction correct_by(const Course& course, const Attempt& from, const Inputs& plan, Edge edge,
                      int at, std::span<const Retiming> tried);

/// The plan played on with the edge at `at`: corrected, or as it stands, but for a release that
/// a press coming later has to take along.
Correction play_on(const Course& course, const Attempt& from, const Inputs& plan, Edge edge, int at,
                   Going going) {
  if (going == Going::kCorrected) return correct_by(course, from, plan, edge, at, retimings());
  std::array<Retiming, 1> kept{};
  if (!Retimed(plan, edge).land(at, kept[0])) kept[0][0] = at - edge.frame;
  return correct_by(course, from, plan, edge, at, kept);
}

/// How far the edge can come on one side of its own frame, one frame at a time; `direction` is -1
/// for earlier and 1 for later.
void measure_side(const Course& course, const Attempt& from, const Inputs& run, Edge edge,
                  int earliest, int reach, Going going, int direction, Margin& margin) {
  int& frames = direction < 0 ? margin.early : margin.late;
  std::optional<double>& loss = direction < 0 ? margin.early_loss : margin.late_loss;
  bool& cut = direction < 0 ? margin.early_cut : margin.late_cut;
  while (frames < reach) {
    const int at = edge.frame + direction * (frames + 1);
    if (at < earliest) {
      margin.early_stopped_by_edge = true;
      return;
    }
    const Correction correction = play_on(course, from, run, edge, at, going);
    if (!correction.inputs) {
      loss = correction.lost_at;
      cut = true;
      return;
    }
    ++frames;
  }
}

Margin margin_of(const Course& course, const Attempt& from, const Inputs& run, Edge edge,
                 int earliest, int reach, Going going = Going::kCorrected) {
  Margin margin;
  measure_side(course, from, run, edge, earliest, reach, going, -1, margin);
  measure_side(course, from, run, edge, earliest, reach, going, 1, margin);
  return margin;
}

/// Whether a press may move from its frame to `at` and keep the music: a tap within a frame of a
/// beat or half-beat stays so. `pressing` is the attempt as the press comes.
bool keeps_beat(const Course& course, const Attempt& pressing, Edge edge, int at) {
  if (!edge.press || !has_tapping_vehicle(pressing)) return true;
  const int per_beat = course.level().frames_per_beat;
  return is_on_beat(at, per_beat) || !is_on_beat(edge.frame, per_beat);
}

/// The fewer frames that the edge may stray on either side, counting an early side that ends at
/// the edge before as wide enough.
int room_of(const Margin& margin) {
  return std::min(margin.early_stopped_by_edge ? kRoomToStray : margin.early, margin.late);
}

/// The moves tried for an edge that has too little room, the smallest first.
constexpr std::array<int, 2 * kMostMove> kMoves = [] {
  std::array<int, 2 * kMostMove> moves{};
  for (int i = 0; i < kMostMove; ++i) {
    moves[2 * i] = i + 1;
    moves[2 * i + 1] = -(i + 1);
  }
  return moves;
}();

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

Correction correct(const Course& course, const Attempt& from, const Inputs& plan, Edge edge,
                   int at) {
  return correct_by(course, from, plan, edge, at, retimings());
}

namespace {

Correction correct_by(const Course& course, const Attempt& from, const Inputs& plan, Edge edge,
                      int at, std::span<const Retiming> tried) {
  const Retimed retimed(plan, edge);
  Correction correction;
  int longest = -1;
  std::vector<Loss> losses;
  for (const Retiming& shifts : tried) {
    const std::optional<Landing> landing = retimed.land(at, shifts);
    if (!landing ||
        std::ranges::any_of(losses, [&](const Loss& l) { return repeats(*landing, l); })) {
      continue;
    }
    Inputs inputs = landing->inputs(from, plan);
    Attempt attempt = from;
    while (attempt.running() && attempt.frame < std::ssize(plan)) {
      course.advance(attempt, inputs[attempt.frame - from.frame]);
    }
    if (attempt.won) {
      correction.inputs = std::move(inputs);
      return correction;
    }
    // The frame counted is the one after the fatal one.
    if (const int died = attempt.frame - 1; died < landing->last) {
      const auto decided = landing->by(died);
      losses.push_back({died, {decided.begin(), decided.end()}});
    }
    if (attempt.frame > longest) {
      longest = attempt.frame;
      correction.lost_at = attempt.x();
    }
  }
  return correction;
}

}  // namespace

std::string describe(const Course& course, const Inputs& run, Edge edge, const Margin& margin) {
  std::string text = fmt::format("{} -{}{} +{} at {}", edge.press ? "press" : "release",
                                 margin.early, margin.early_stopped_by_edge ? "|" : "", margin.late,
                                 course.where(course.follow(run, edge.frame)));
  const std::array sides{std::tuple(margin.early_cut, margin.early_loss, "earlier"),
                         std::tuple(margin.late_cut, margin.late_loss, "later")};
  for (const auto& [cut, loss, side] : sides) {
    if (!cut) continue;
    text += loss ? fmt::format("; a frame {} is lost at {}", side, course.where(*loss))
                 : fmt::format("; a frame {} leaves the next edges no room", side);
  }
  return text;
}

namespace {

/// The margins of the edges from `first` up to but not including `last`, side by side.
std::vector<Margin> margins_between(const Course& course, const Inputs& run, std::size_t first,
                                    std::size_t last, int reach) {
  const std::vector<Edge> edges = edges_of(run);
  last = std::min(last, edges.size());
  std::vector<Attempt> starts;
  Attempt attempt = course.start();
  for (std::size_t i = first; i < last; ++i) {
    const int from = std::max(earliest_frame(edges, i), edges[i].frame - reach);
    while (attempt.frame < from) course.advance(attempt, run[attempt.frame]);
    starts.push_back(attempt);
  }
  std::vector<Margin> margins(starts.size());
  for_each_index(margins.size(), [&](std::size_t i) {
    margins[i] = margin_of(course, starts[i], run, edges[first + i],
                           earliest_frame(edges, first + i), reach);
  });
  return margins;
}

/// How many of the edges within a correction's reach of the edge at `index` are short of the
/// level's margin.
std::ptrdiff_t short_near(const Course& course, const Inputs& run, std::size_t index) {
  const int bound = course.level().margin;
  const std::size_t first = index - std::min<std::size_t>(index, kRetimedEdges);
  const std::vector<Margin> near =
      margins_between(course, run, first, index + kRetimedEdges + 1, bound);
  return std::ranges::count_if(near, [&](const Margin& margin) { return !margin.holds(bound); });
}

/// The run with the edge at `index` moved to `at` and the rest corrected, if that still wins and
/// keeps a tap on its beat.
std::optional<Inputs> moved_to(const Course& course, const Inputs& run, std::size_t index, int at) {
  const std::vector<Edge> edges = edges_of(run);
  const Edge edge = edges[index];
  const int earliest = earliest_frame(edges, index);
  if (at < earliest) return std::nullopt;
  const int start = std::max(earliest, std::min(at, edge.frame));
  const Attempt from = course.follow(run, start);
  Attempt pressing = from;
  while (pressing.frame < edge.frame) course.advance(pressing, run[pressing.frame]);
  if (!keeps_beat(course, pressing, edge, at)) return std::nullopt;
  Correction correction = correct(course, from, run, edge, at);
  if (!correction.inputs) return std::nullopt;
  Inputs moved(run.begin(), run.begin() + start);
  moved.insert(moved.end(), correction.inputs->begin(), correction.inputs->end());
  return moved;
}

/// The run with each edge that is short of the level's margin, or one of the three before it, moved
/// where that leaves fewer edges short near it, as a player's correction would then play on.
Inputs with_margins_mended(const Course& course, Inputs run) {
  const int bound = course.level().margin;
  for (std::size_t i = 0; i < edges_of(run).size(); ++i) {
    std::ptrdiff_t fewest = short_near(course, run, i);
    if (fewest == 0 || margins_between(course, run, i, i + 1, bound)[0].holds(bound)) continue;
    std::optional<Inputs> best;
    for (std::size_t mover = i - std::min<std::size_t>(i, kRetimedEdges); mover <= i && fewest > 0;
         ++mover) {
      const int frame = edges_of(run)[mover].frame;
      for (const int move : kMoves) {
        std::optional<Inputs> tried = moved_to(course, run, mover, frame + move);
        if (!tried) continue;
        const std::ptrdiff_t count = short_near(course, *tried, i);
        if (count >= fewest) continue;
        fewest = count;
        best = std::move(tried);
      }
    }
    if (best) run = std::move(*best);
  }
  return run;
}

}  // namespace

std::vector<Margin> margins_of(const Course& course, const Inputs& run, int reach) {
  return margins_between(course, run, 0, edges_of(run).size(), reach);
}

namespace {

/// The run with each edge moved toward the middle of the frames at which it wins, played on as
/// `going` says.
Inputs centred(const Course& course, Inputs run, Going going) {
  for (std::size_t i = 0;; ++i) {
    const std::vector<Edge> edges = edges_of(run);
    if (i >= edges.size()) return run;
    const Edge edge = edges[i];
    const int earliest = earliest_frame(edges, i);
    const int start = std::max(earliest, edge.frame - kMostMove - kRoomToStray);
    const Attempt from = course.follow(run, start);
    int best = room_of(margin_of(course, from, run, edge, earliest, kRoomToStray, going));
    Attempt pressing = from;
    while (pressing.frame < edge.frame) course.advance(pressing, run[pressing.frame]);
    // Each move is judged by the margin that the edge then has; the smallest of the best is kept,
    // and only one that keeps the beat, so that a move never loses the run its music.
    std::optional<Inputs> moved;
    for (const int move : kMoves) {
      if (best == kRoomToStray) break;
      const int at = edge.frame + move;
      if (at < earliest || !keeps_beat(course, pressing, edge, at)) continue;
      Correction correction = play_on(course, from, run, edge, at, going);
      if (!correction.inputs) continue;
      Inputs tried(run.begin(), run.begin() + start);
      tried.insert(tried.end(), correction.inputs->begin(), correction.inputs->end());
      const Attempt tried_from = course.follow(tried, std::max(earliest, at - kRoomToStray));
      const int room = room_of(
          margin_of(course, tried_from, tried, {at, edge.press}, earliest, kRoomToStray, going));
      if (room <= best) continue;
      best = room;
      moved = std::move(tried);
    }
    if (moved) run = std::move(*moved);
  }
}

}  // namespace

Inputs with_room_to_stray(const Course& course, Inputs run, Going going) {
  return with_margins_mended(course, centred(course, std::move(run), going));
}

}  // namespace brinco::solve
