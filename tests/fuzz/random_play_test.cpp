// A million frames of random clicks and keys across the whole game. Most of its worth is in being
// run under the sanitizers; it is cut into shards so that they can run side by side.

#include <random>

#include "engine/snapshot.hpp"
#include "fuzz/trials.hpp"
#include "game/common/rooms.hpp"
#include "support/play.hpp"

namespace brinco::game {
namespace {

constexpr int kShards = 16;
constexpr int kFramesPerShard = 1'000'000 / kShards;
constexpr int kFramesBetweenSaves = 2500;

// Each of these happens in one frame of so many.
constexpr int kButtonOdds = 3;
constexpr int kKeyOdds = 60;
constexpr int kTriggerOdds = 25;
constexpr int kLeapOdds = 1000;

class Monkey {
 public:
  explicit Monkey(int seed) : random_(seed + 1) {}

  void act(Play& play) {
    const Vec2 size = play.world().view().size;
    play.point({size.x * below(100) / 100, size.y * below(100) / 100});
    if (below(kButtonOdds) == 0) play.world().button_down() ? play.up() : play.down();
    if (below(kKeyOdds) == 0) play.key(kKeys[below(kKeys.size())]);
    if (below(kTriggerOdds) == 0 && play.has(O_CONTROL_DE_BOTONES)) throw_trigger(play);
    if (below(kLeapOdds) == 0 && play[global::menu] != kComingSoonWorld) leap(play);
  }

 private:
  int below(std::size_t count) { return static_cast<int>(random_() % count); }

  /// Random play never gets far into a level, so what lies further on is brought to it.
  void throw_trigger(Play& play) {
    const KindRange range = below(2) == 0 ? kModePortals : KindRange(OT_PISOS_01, O_ROTA_FIJA);
    const int count = range.place_of(*range.end());
    play.place(offset(*range.begin(), below(count)),
               {kVehicleX + kCellSide, 1.0 * below(kFloorTop)});
  }

  /// Nor does it page far, so now and then it is put in any room.
  void leap(Play& play) {
    play.enter(offset(room::MENU_00, below(index_of(room::D_API) - index_of(room::R_START))));
  }

  std::minstd_rand random_;
};

int completed_levels(Play& play) {
  int count = 0;
  for (int level = 1; level <= 8; ++level) count += play[global::nlvl[level]];
  return count;
}

using RandomPlay = testing::TestWithParam<int>;

TEST_P(RandomPlay, BreaksNothingAndLosesNoProgress) {
  Play play;
  play.boot();
  play[global::nigth] = play[global::tessarin] = GetParam() % 2;
  Monkey monkey(GetParam());
  Picture picture;
  int completed = 0;

  for (int frame = 0; frame < kFramesPerShard; ++frame) {
    monkey.act(play);
    play.tick();
    play.take_requests();
    if (!play.world().has_run()) continue;
    fuzz::draw_and_check(play.world(), picture);

    ASSERT_GE(play[global::coinsxd], 0) << "frame " << frame;
    ASSERT_GE(completed_levels(play), completed) << "frame " << frame;
    completed = completed_levels(play);
    if (frame % kFramesBetweenSaves == 0) {
      const std::string file = encode_snapshot(test_content(), play.world().state());
      ASSERT_EQ(encode_snapshot(test_content(), decode_snapshot(test_content(), file)), file);
    }
  }
  EXPECT_GT(completed, 0) << "the monkey never got through a level";
}

INSTANTIATE_TEST_SUITE_P(Shard, RandomPlay, testing::Range(0, kShards));

}  // namespace
}  // namespace brinco::game
