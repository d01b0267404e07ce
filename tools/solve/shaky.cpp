/*
 * Replays a winning run many times with each press and release displaced at random, and counts the
 * wins and the places of the losses. After each displaced edge a correction rewrites the rest of
 * the plan, and the next edge is then looked for in the new plan. Attempts run in parallel, each
 * with its own seed and its own slot in the results.
 */
#include "solve/shaky.hpp"

#include <cmath>
#include <map>

#include "game/common/measures.hpp"
#include "solve/parallel.hpp"

namespace brinco::solve {
namespace {

constexpr std::uint64_t kSeed = 0x5EED;

/// The first edge of the plan from the attempt's frame on.
std::optional<Edge> next_edge(const Attempt& attempt, const Inputs& plan) {
  // Compares with the button as the attempt holds it now, so an edge is found even in the
  // attempt's present frame.
  for (int frame = attempt.frame; frame < std::ssize(plan); ++frame) {
    if (plan[frame].button != attempt.input.button) return Edge{frame, plan[frame].button};
  }
  return std::nullopt;
}

/// Where along the level the attempt is lost; none if it wins.
std::optional<double> play_with_shaking(const Course& course, Inputs plan, int shake,
                                        Random random) {
  Attempt attempt = course.start();
  while (attempt.running()) {
    const std::optional<Edge> edge = next_edge(attempt, plan);
    if (!edge) {
      // The plan wins, so one with nothing more to press plays out to the end.
      while (attempt.running() && attempt.frame < std::ssize(plan)) {
        course.advance(attempt, plan[attempt.frame]);
      }
      break;
    }
    // Rounding down gives each offset an equal share: with a shake of 1, -0.3 becomes -1, where a
    // plain cast would make it 0 and favour that offset.
    const int off = static_cast<int>(std::floor(random.uniform(-shake, shake + 1)));
    // An edge cannot land in the past: one planned for frame 51 and moved by -2 lands in frame 50
    // if that is the present.
    const int at = std::max(edge->frame + off, attempt.frame);
    const Correction correction = correct(course, attempt, plan, *edge, at);
    if (!correction.inputs) return correction.lost_at.value_or(attempt.x());
    // The past stays in the plan, so an index into it is still a frame number. The attempt then
    // plays through the frame of the displaced edge, which moves it on at least one frame each
    // round.
    plan.resize(attempt.frame);
    plan.insert(plan.end(), correction.inputs->begin(), correction.inputs->end());
    while (attempt.running() && attempt.frame <= at) course.advance(attempt, plan[attempt.frame]);
  }
  if (attempt.won && !attempt.dead) return std::nullopt;
  return attempt.x();
}

}  // namespace

ShakyResult shaky_wins(const Course& course, const Inputs& run, const ShakyHands& hands) {
  std::vector<std::optional<double>> lost_at(hands.attempts);
  for_each_index(lost_at.size(), [&](std::size_t i) {
    // The seed depends on the index alone, so the results do not change with the number or timing
    // of the threads.
    lost_at[i] = play_with_shaking(course, run, hands.shake, Random{kSeed + i});
  });
  std::map<std::string, int> losses;
  ShakyResult result;
  for (const auto& x : lost_at) {
    if (x) {
      // Rounded down to the cell's left edge, so losses within one cell are counted together.
      ++losses[course.where(std::floor(*x / kCellSide) * kCellSide)];
    } else {
      ++result.won;
    }
  }
  result.losses.assign(losses.begin(), losses.end());
  std::ranges::stable_sort(result.losses, std::greater{}, &std::pair<std::string, int>::second);
  return result;
}

}  // namespace brinco::solve
