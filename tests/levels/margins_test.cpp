// How far a press may stray, and how a player corrects, against levels whose only ways through are
// a jump or two.

#include <fmt/format.h>
#include <cmath>
#include <optional>

#include "solve/margins.hpp"
#include "solve/shaky.hpp"
#include "support/test_level.hpp"

namespace brinco::game {
namespace {

using solve::Inputs;

/// A phrase whose only row with anything in it is the one on the floor, with more placed by
/// `place`.
std::string on_the_floor(std::string_view floor, std::string_view place = "") {
  constexpr std::string_view kEmptyRows = ".\n.\n.\n.\n.\n.\n.\n.\n";
  return fmt::format("[[phrase]]\nname = \"Cacti\"\nbeat = 4\ngrid = '''\n{}{}\n'''\n{}\n",
                     kEmptyRows, floor, place);
}

// Two cacti that the ball clears with a few frames to spare, and nowhere to land in between.
const std::string kCacti = on_the_floor("^^");
// The same cacti three fifths of a cell later, so that the middle of the jump's window falls
// between two half-beats.
const std::string kLaterCacti =
    on_the_floor(".", R"(place = [{ kind = "O_ENE_01", column = [0.6, 1.6], row = 8 }])");
// Two pairs of cacti, each cleared by a jump of its own.
const std::string kTwoCacti = on_the_floor("^^.........^^");
// Two pairs so close that the second jump must come as soon as the first has landed.
const std::string kCloseCacti = on_the_floor("^^...^^");
constexpr int kBeats = 10;
constexpr int kLatestPress = 120;
/// Wider than any jump's window here, so that no margin is cut short by the reach.
constexpr int kReach = 10;

/// A tap at each frame, then nothing until the level is won or lost.
Inputs tap_at(std::initializer_list<int> frames) {
  Inputs run(kBeats * TestLevel::kFramesPerBeat * 3);
  for (const int frame : frames) run[frame].button = true;
  return run;
}

bool wins(const solve::Course& course, const Inputs& run) {
  solve::Attempt attempt = course.start();
  for (std::size_t i = 0; attempt.running() && i < run.size(); ++i) course.advance(attempt, run[i]);
  return attempt.won;
}

std::vector<int> edge_frames(const Inputs& run) {
  std::vector<int> frames;
  for (const solve::Edge& edge : solve::edges_of(run)) frames.push_back(edge.frame);
  return frames;
}

/// The plan with its part from the attempt's frame on replaced by a correction's inputs.
Inputs corrected(Inputs plan, int from, const Inputs& inputs) {
  std::ranges::copy(inputs, plan.begin() + from);
  return plan;
}

// Seen from each of the frames from which the only jump clears the row, its margin reaches to the
// first and the last of them; its release cannot come before its press.
TEST(Margins, OfTheOnlyJumpReachTheFirstAndLastFramesThatWin) {
  const TestLevel level(kCacti, kBeats);
  const solve::Course course(level.content(), level.level());
  std::vector<int> winning;
  for (int frame = 0; frame < kLatestPress; ++frame) {
    if (wins(course, tap_at({frame}))) winning.push_back(frame);
  }
  ASSERT_GE(winning.size(), 3u);
  ASSERT_LT(winning.size(), static_cast<std::size_t>(kReach));
  ASSERT_EQ(winning.back() - winning.front() + 1, std::ssize(winning)) << "not one run of frames";

  // Held long enough that a press that comes late takes its release along within the three frames
  // by which a release may be re-timed.
  constexpr int kHeld = 5;
  const auto held_from = [&](int frame) {
    Inputs run = tap_at({});
    for (int held = frame; held < frame + kHeld; ++held) run[held].button = true;
    return run;
  };
  for (const int frame : {winning.front(), winning[winning.size() / 2], winning.back()}) {
    const std::vector<solve::Margin> margins = solve::margins_of(course, held_from(frame), kReach);
    ASSERT_EQ(margins.size(), 2u) << "a press and its release";
    EXPECT_EQ(margins[0].early, frame - winning.front()) << frame;
    EXPECT_EQ(margins[0].late, winning.back() - frame) << frame;
    EXPECT_TRUE(margins[0].late_cut && margins[0].late_loss) << frame;
    EXPECT_TRUE(margins[1].early_stopped_by_edge);
    EXPECT_EQ(margins[1].early, kHeld - 1);
  }
  const solve::Margin first = solve::margins_of(course, held_from(winning.front()), kReach)[0];
  EXPECT_FALSE(first.holds(1)) << "nothing earlier wins";
  EXPECT_TRUE(first.holds(0));
}

TEST(Margins, LeaveRoomEitherSideOfAPressThatHadNone) {
  const TestLevel level(kCacti, kBeats);
  const solve::Course course(level.content(), level.level());
  int first = 0;
  while (!wins(course, tap_at({first}))) ++first;

  const Inputs moved = solve::with_room_to_stray(course, tap_at({first}));
  const std::vector<solve::Edge> edges = solve::edges_of(moved);
  ASSERT_FALSE(edges.empty());
  EXPECT_TRUE(edges[0].press);
  EXPECT_EQ(edges[0].frame, first + 2);
  EXPECT_TRUE(wins(course, moved));
}

// A tap within a frame of a half-beat moves no further than the beat allows, so that room to
// stray never costs a run its music.
TEST(Margins, LeaveRoomOnlyWhereATapKeepsToItsBeat) {
  const TestLevel level(kLaterCacti, kBeats);
  const solve::Course course(level.content(), level.level());
  int first = 0;
  while (!wins(course, tap_at({first}))) ++first;
  const auto on_beat = [](int frame) {
    return std::abs(std::remainder(frame, TestLevel::kFramesPerBeat / 2.0)) <= 1;
  };
  ASSERT_TRUE(on_beat(first) && on_beat(first + 1) && !on_beat(first + 2));

  const Inputs moved = solve::with_room_to_stray(course, tap_at({first}));
  EXPECT_EQ(solve::edges_of(moved)[0].frame, first + 1);
  EXPECT_TRUE(wins(course, moved));
}

class Correction : public testing::Test {
 protected:
  void SetUp() override {
    // The first frame from which a first jump can lead to a win, and the first for the second.
    for (first_ = 0; second_ == 0 && first_ < kLatestPress; ++first_) {
      for (int second = first_ + 2; second < first_ + kLatestPress; ++second) {
        if (!wins(course_, tap_at({first_, second}))) continue;
        second_ = second;
        break;
      }
    }
    --first_;
    ASSERT_GT(second_, 0);
  }

  /// The plan as the correction after its first press leaves it, that press moved by `moved`.
  std::optional<Inputs> corrected_at(const Inputs& plan, int edge, int moved = 0) const {
    const int frame = solve::edges_of(plan)[edge].frame;
    const int from = frame + std::min(moved, 0);
    const solve::Correction correction =
        solve::correct(course_, course_.follow(plan, from), plan, {frame, true}, frame + moved);
    if (!correction.inputs) return std::nullopt;
    return corrected(plan, from, *correction.inputs);
  }

  const TestLevel level_{kTwoCacti, kBeats};
  const solve::Course course_{level_.content(), level_.level()};
  int first_ = 0;
  int second_ = 0;
};

// A plan that still wins is kept as it is, though moving the second jump a little would win too.
TEST_F(Correction, KeepsAPlanThatStillWins) {
  const Inputs plan = tap_at({first_, second_ + 2});
  ASSERT_TRUE(wins(course_, tap_at({first_, second_ + 1})));
  ASSERT_TRUE(wins(course_, plan));
  const std::optional<Inputs> kept = corrected_at(plan, 0);
  ASSERT_TRUE(kept);
  EXPECT_EQ(edge_frames(*kept), edge_frames(plan));
}

// A second jump planned too early, as after a first that came late, is taken as little later as
// clears the second pair, and only within the three frames that a player corrects by.
TEST_F(Correction, RetimesTheNextJumpAsLittleAsWins) {
  for (const int early : {1, 3}) {
    const Inputs plan = tap_at({first_, second_ - early});
    ASSERT_FALSE(wins(course_, plan)) << early;
    const std::optional<Inputs> back = corrected_at(plan, 0);
    ASSERT_TRUE(back) << early;
    EXPECT_TRUE(wins(course_, *back));
    const std::vector<solve::Edge> edges = solve::edges_of(*back);
    ASSERT_EQ(edges.size(), 4u);
    EXPECT_EQ(edges[0].frame, first_);
    EXPECT_EQ(edges[2].frame, second_) << early;
  }
  EXPECT_FALSE(corrected_at(tap_at({first_, second_ - 4}), 0)) << "further than a player corrects";
}

// Only the next three edges are re-timed: with a tap in the air between the jumps, the second jump
// is the fifth edge after the first, and only a correction from the air tap reaches it. The second
// jump is held, so that its release need not move with it.
TEST_F(Correction, ReachesTheNextThreeEdgesAndNoFurther) {
  const int air_tap = first_ + 3;
  constexpr int kHeld = 4;
  const auto plan_with_second_at = [&](int second) {
    Inputs plan = tap_at({first_, air_tap});
    for (int frame = second; frame < second + kHeld; ++frame) plan[frame].button = true;
    return plan;
  };
  ASSERT_TRUE(wins(course_, plan_with_second_at(second_)));
  const Inputs plan = plan_with_second_at(second_ - 2);
  EXPECT_FALSE(corrected_at(plan, 0));
  const std::optional<Inputs> back = corrected_at(plan, 2);
  ASSERT_TRUE(back);
  EXPECT_EQ(solve::edges_of(*back)[4].frame, second_);
}

// A plan that lacks the second jump is lost: a player re-times, it does not find new presses.
TEST_F(Correction, FindsNoNewPlan) {
  EXPECT_FALSE(corrected_at(tap_at({first_}), 0));
  const solve::Correction lost =
      solve::correct(course_, course_.start(), tap_at({first_}), {first_, true}, first_);
  ASSERT_TRUE(lost.lost_at);
  EXPECT_GT(*lost.lost_at, 0) << "where it was lost";
}

// A comet's holds add up to its height, so a rise cut short by a late press can be made good by
// its own release or by the dive after it. A player mends it where it comes first: the release.
TEST(CometCorrection, MovesTheNearerEdgeAmongEquals) {
  // The comet rises from the floor, flies on, dives, and must pass a gap two cells high.
  constexpr std::string_view kWall = "................#\n";
  const std::string gap = fmt::format(
      "[[phrase]]\nname = \"Gap\"\nbeat = 4\ngates = [[0, \"comet\"]]\ngrid = '''\n"
      "{0}{0}{0}.\n.\n{0}{0}{0}{0}'''\n",
      kWall);
  const TestLevel level(gap, 2 * kBeats);
  const solve::Course course(level.content(), level.level());
  constexpr int kRise = 50;
  constexpr int kDive = 80;
  const auto holds = [](int rise, int dive) {
    Inputs run(2 * kBeats * TestLevel::kFramesPerBeat * 3);
    for (int frame = kRise; frame < kRise + rise; ++frame) run[frame].button = true;
    for (int frame = kDive; frame < kDive + dive; ++frame) run[frame].button = true;
    return run;
  };
  // A run that passes the gap as low as it can, with a dive long enough to be cut short.
  int rise = 0;
  int dive = 0;
  for (int r = 4; rise == 0 && r < kDive - kRise; ++r) {
    for (int d = 2; rise == 0 && d < r; ++d) {
      if (wins(course, holds(r, d)) && !wins(course, holds(r, d + 1))) {
        rise = r;
        dive = d;
      }
    }
  }
  ASSERT_GT(rise, 0);

  const Inputs plan = holds(rise, dive);
  const solve::Correction mended =
      solve::correct(course, course.follow(plan, kRise), plan, {kRise, true}, kRise + 1);
  ASSERT_TRUE(mended.inputs);
  const std::vector<int> frames = edge_frames(corrected(plan, kRise, *mended.inputs));
  EXPECT_EQ(frames, (std::vector<int>{kRise + 1, kRise + rise + 1, kDive, kDive + dive}));
}

// Shaky hands aim at the run's own frame, not at the middle of the frames that win: from a run
// that presses at the first of them, one press in three comes too early.
TEST(ShakyHands, AimAtTheRunsOwnFrame) {
  const TestLevel level(kCacti, kBeats);
  const solve::Course course(level.content(), level.level());
  int first = 0;
  while (!wins(course, tap_at({first}))) ++first;
  ASSERT_TRUE(wins(course, tap_at({first + 2})));
  constexpr int kAttempts = 60;

  EXPECT_EQ(solve::shaky_wins(course, tap_at({first + 1}), {1, kAttempts}).won, kAttempts);
  const solve::ShakyResult pinned = solve::shaky_wins(course, tap_at({first}), {1, kAttempts});
  EXPECT_GT(pinned.won, kAttempts / 2);
  EXPECT_LT(pinned.won, kAttempts * 5 / 6);
  ASSERT_EQ(pinned.losses.size(), 1u) << "all at the cacti";
  EXPECT_EQ(pinned.losses[0].second, kAttempts - pinned.won);
}

// A first jump that lands late makes the planned second jump come too early, in the air; shaky
// hands win by re-timing it.
TEST(ShakyHands, WinByReTiming) {
  const TestLevel level(kCloseCacti, kBeats);
  const solve::Course course(level.content(), level.level());
  // A first jump with room on each side, and the second as early as wins after it.
  std::optional<Inputs> run;
  for (int first = 1; !run && first < kLatestPress; ++first) {
    for (int second = first + 2; !run && second < first + kLatestPress; ++second) {
      if (wins(course, tap_at({first, second})) && wins(course, tap_at({first - 1, second})) &&
          !wins(course, tap_at({first + 1, second}))) {
        run = tap_at({first, second});
      }
    }
  }
  ASSERT_TRUE(run);

  // Without the re-timing, a third of the first jumps would lose and a third of the rest, the
  // second pressed a frame early; with it, only the latter.
  constexpr int kAttempts = 60;
  EXPECT_GT(solve::shaky_wins(course, *run, {1, kAttempts}).won, kAttempts * 7 / 12);
}

}  // namespace
}  // namespace brinco::game
