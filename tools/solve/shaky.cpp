#include "solve/shaky.hpp"

#include <cmath>
#include <map>

#include "game/common/measures.hpp"
#include "solve/parallel.hpp"

namespace brinco::solve {
namespace {

constexpr std::uint64_t kSeed = 0x5EED;

/// How far ahead the player looks to judge an edge's window, and how far either way.
constexpr Replanning kLookingAhead{5 * kFramesPerSecond, 6};

/// The first edge of the plan from the attempt's frame on.
std::optional<Edge> next_edge(const Attempt& attempt, const Inputs& plan) {
  for (int frame = attempt.frame; frame < std::ssize(plan); ++frame) {
    if (plan[frame].button != attempt.input.button) return Edge{frame, plan[frame].button};
  }
  return std::nullopt;
}

/// The attempt as it ends: won, or where it was lost.
Attempt play_with_shaking(const Course& course, Inputs plan, int shake, Random random) {
  Attempt attempt = course.start();
  while (attempt.running()) {
    const std::optional<Edge> edge = next_edge(attempt, plan);
    if (!edge) {
      // Every plan wins, so one with nothing more to press plays out to the end.
      while (attempt.running() && attempt.frame < std::ssize(plan)) {
        course.advance(attempt, plan[attempt.frame]);
      }
      break;
    }
    const Window window = window_of(course, attempt, plan, *edge, attempt.frame, kLookingAhead);
    const int aim = edge->frame + window.middle();
    const int off = static_cast<int>(std::floor(random.uniform(-shake, shake + 1)));
    const int at = std::max(aim + off, attempt.frame);
    // The window looks a few seconds ahead, but where the player lands is played to the end. It
    // gets back on its plan where it can, since that was made with room for every edge; a new
    // plan, the first that the search finds, has none.
    std::optional<Inputs> rest = rejoin(course, attempt, plan, *edge, at);
    if (!rest) {
      rest = move_edge(course, attempt, plan, *edge, at, std::numeric_limits<int>::max(),
                       Correction::kOnePhase);
    }
    if (!rest) break;
    plan.resize(attempt.frame);
    plan.insert(plan.end(), rest->begin(), rest->end());
    while (attempt.running() && attempt.frame <= at) course.advance(attempt, plan[attempt.frame]);
  }
  attempt.won = attempt.won && !attempt.dead;
  return attempt;
}

}  // namespace

ShakyResult shaky_wins(const Course& course, const Inputs& run, const ShakyHands& hands) {
  std::vector<std::optional<double>> lost_at(hands.attempts);
  for_each_index(lost_at.size(), [&](std::size_t i) {
    const Attempt last = play_with_shaking(course, run, hands.shake, Random{kSeed + i});
    if (!last.won) lost_at[i] = std::floor(last.x() / kCellSide) * kCellSide;
  });
  std::map<std::string, int> losses;
  for (const auto& x : lost_at) {
    if (x) ++losses[course.where(*x)];
  }
  ShakyResult result{1 - static_cast<double>(std::ranges::count_if(
                             lost_at, [](auto& x) { return x.has_value(); })) /
                             hands.attempts,
                     {losses.begin(), losses.end()}};
  std::ranges::stable_sort(result.losses, std::greater{}, &std::pair<std::string, int>::second);
  return result;
}

}  // namespace brinco::solve
