// Scenery against the way of a run: a ball that rolls along the floor without a press.

#include <fmt/core.h>

#include "solve/props.hpp"
#include "support/test_level.hpp"

namespace brinco::game {
namespace {

constexpr std::string_view kLayout = R"(
[[phrase]]
name = "Flat"
beat = 4
gates = [{}]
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
place = [{}]
)";
constexpr int kBeats = 10;

struct Case {
  const char* piece;
  /// Where the ball rolls on the floor, or high above it.
  bool in_the_way;
  bool red_theme;
  bool passes;
};

// A tinted piece shows the theme's full colour even as a faded twin, and even where the theme is
// white. object425 is not the only kind in its own colours.
constexpr std::array<Case, 7> kCases{{
    {R"(kind = "object425", picture = "PROP_STALL")", true, false, false},
    {R"(kind = "object425", picture = "PROP_STALL_FADED")", true, true, true},
    {R"(kind = "object425", picture = "PROP_STALL")", false, false, true},
    {R"(kind = "O_COL_29")", true, false, false},
    {R"(kind = "O_COL_25", picture = "PROP_DOVES_FADED")", true, true, false},
    {R"(kind = "O_COL_25", picture = "PROP_DOVES_FADED")", true, false, false},
    {R"(kind = "O_COL_25", picture = "PROP_DOVES_FADED")", false, true, true},
}};

TEST(Props, InTheWayOfARunMustBeFadedTwinsInTheirOwnColours) {
  for (const Case& row : kCases) {
    const std::string piece = fmt::format("{{ {}, column = 6, {} }}", row.piece,
                                          row.in_the_way ? "bottom = 9" : "row = 1");
    const std::string gates = row.red_theme ? R"([0, "red"])" : "";
    const TestLevel level(fmt::format(kLayout, gates, piece), kBeats);
    const solve::Course course(level.content(), level.level());
    const auto [passed, text] =
        solve::check_props(course, solve::Inputs(kBeats * TestLevel::kFramesPerBeat));
    EXPECT_EQ(passed, row.passes) << piece << (row.red_theme ? " in red\n" : "\n") << text;
  }
}

}  // namespace
}  // namespace brinco::game
