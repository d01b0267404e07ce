// The window of a press, against a level whose only way through is one jump.

#include <cmath>
#include <optional>

#include "solve/shaky.hpp"
#include "solve/windows.hpp"
#include "support/test_level.hpp"

namespace brinco::game {
namespace {

using solve::Inputs;

// Two cacti that the ball clears with a few frames to spare, and nowhere to land in between.
constexpr std::string_view kCacti = R"(
[[phrase]]
name = "Cacti"
beat = 4
grid = '''
.
.
.
.
.
.
.
.
^^
'''
)";
// The same cacti three fifths of a cell later, so that the middle of the jump's window falls
// between two half-beats.
constexpr std::string_view kLaterCacti = R"(
[[phrase]]
name = "Cacti"
beat = 4
grid = '''
.
.
.
.
.
.
.
.
.
'''
place = [{ kind = "O_ENE_01", column = [0.6, 1.6], row = 8 }]
)";
// Two pairs of cacti, each cleared by a jump of its own.
constexpr std::string_view kTwoCacti = R"(
[[phrase]]
name = "Cacti"
beat = 4
grid = '''
.
.
.
.
.
.
.
.
^^.........^^
'''
)";
constexpr int kBeats = 10;
constexpr int kLatestPress = 120;

/// A tap at each frame, then nothing until the level is won or lost.
Inputs tap_at(std::initializer_list<int> frames) {
  Inputs run(kBeats * TestLevel::kFramesPerBeat * 2);
  for (const int frame : frames) run[frame].button = true;
  return run;
}

bool wins(const solve::Course& course, const Inputs& run) {
  solve::Attempt attempt = course.start();
  for (std::size_t i = 0; attempt.running() && i < run.size(); ++i) course.advance(attempt, run[i]);
  return attempt.won;
}

TEST(Windows, OfTheOnlyJumpAreTheFramesFromWhichItClearsTheRow) {
  const TestLevel level(kCacti, kBeats);
  const solve::Course course(level.content(), level.level());
  std::vector<int> winning;
  for (int frame = 0; frame < kLatestPress; ++frame) {
    if (wins(course, tap_at({frame}))) winning.push_back(frame);
  }
  ASSERT_GE(winning.size(), 3u);
  ASSERT_EQ(winning.back() - winning.front() + 1, std::ssize(winning)) << "not one run of frames";

  // Seen from each of its winning frames, the press has the same window.
  for (const int frame : {winning.front(), winning[winning.size() / 2], winning.back()}) {
    const Inputs run = tap_at({frame});
    const std::vector<solve::Window> windows = solve::windows_of(course, run, {});
    ASSERT_EQ(windows.size(), 2u) << "a press and its release";
    EXPECT_EQ(windows[0].early, frame - winning.front()) << frame;
    EXPECT_EQ(windows[0].late, winning.back() - frame) << frame;
  }
}

TEST(Windows, LeaveRoomEitherSideOfAPressThatHadNone) {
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
TEST(Windows, LeaveRoomOnlyWhereATapKeepsToItsBeat) {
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

// A plan whose second jump would now come too early, as after a first jump that came late, is
// brought back by taking that jump as little later as clears the second pair, and only within the
// few frames a player corrects by.
TEST(Rejoin, RetimesTheNextJumpAsLittleAsWins) {
  const TestLevel level(kTwoCacti, kBeats);
  const solve::Course course(level.content(), level.level());
  // The first frame from which a first jump can lead to a win, and the first for the second jump.
  std::optional<std::pair<int, int>> jumps;
  for (int first = 0; !jumps && first < kLatestPress; ++first) {
    for (int second = first + 2; !jumps && second < first + kLatestPress; ++second) {
      if (wins(course, tap_at({first, second}))) jumps = {first, second};
    }
  }
  ASSERT_TRUE(jumps);
  const auto [first, second] = *jumps;

  const auto rejoined = [&](int early) -> std::optional<Inputs> {
    Inputs plan = tap_at({first, second - early});
    EXPECT_FALSE(wins(course, plan)) << early;
    const auto rest = solve::rejoin(course, course.follow(plan, first), plan, {first, true}, first);
    if (!rest) return std::nullopt;
    std::ranges::copy(*rest, plan.begin() + first);
    return plan;
  };
  const std::optional<Inputs> back = rejoined(2);
  ASSERT_TRUE(back);
  EXPECT_TRUE(wins(course, *back));
  const std::vector<solve::Edge> edges = solve::edges_of(*back);
  ASSERT_EQ(edges.size(), 4u);
  EXPECT_EQ(edges[0].frame, first);
  EXPECT_EQ(edges[2].frame, second);

  EXPECT_FALSE(rejoined(6)) << "further than a player corrects by";
}

// The last release of a plan, let go of early, leaves the button up from there on: nothing in
// between falls back to the old plan's hold.
TEST(Rejoin, KeepsAnEarlyLastReleaseUp) {
  const TestLevel level(kCacti, kBeats);
  const solve::Course course(level.content(), level.level());
  int first = 0;
  while (!wins(course, tap_at({first}))) ++first;
  constexpr int kHeld = 6;
  Inputs plan = tap_at({first});
  for (int frame = first; frame < first + kHeld; ++frame) plan[frame].button = true;
  ASSERT_TRUE(wins(course, plan));

  const int let_go = first + 2;
  const auto rest =
      solve::rejoin(course, course.follow(plan, first + 1), plan, {first + kHeld, false}, let_go);
  ASSERT_TRUE(rest);
  std::ranges::copy(*rest, plan.begin() + first + 1);
  const std::vector<solve::Edge> edges = solve::edges_of(plan);
  ASSERT_EQ(edges.size(), 2u);
  EXPECT_EQ(edges[1].frame, let_go);
}

// Following a run that presses at the very first frame that wins, shaky hands still aim for the
// middle of the window, and so lose only where they stray past its edges.
TEST(ShakyHands, AimForTheMiddleOfEachWindow) {
  const TestLevel level(kCacti, kBeats);
  const solve::Course course(level.content(), level.level());
  int first = 0;
  while (!wins(course, tap_at({first}))) ++first;
  const solve::Window window = solve::windows_of(course, tap_at({first}), {})[0];
  ASSERT_GE(window.width(), 3);

  EXPECT_EQ(solve::shaky_wins(course, tap_at({first}), {1, 40}).share_won, 1);
  const solve::ShakyResult wild = solve::shaky_wins(course, tap_at({first}), {window.width(), 40});
  EXPECT_LT(wild.share_won, 1);
  ASSERT_EQ(wild.losses.size(), 1u) << "all at the cacti";
  EXPECT_EQ(wild.losses[0].second, std::lround((1 - wild.share_won) * 40));
}

}  // namespace
}  // namespace brinco::game
