/*
 * Encodes a running world as text and checks that the decoded copy goes on the same, that damaged
 * text is refused and that globals outlive an unusable scene. SetUp() fills the second room, runs
 * two frames and keeps the text in `file`. The tests then change that text, or the tables it is
 * read with.
 */
#include "engine/snapshot.hpp"

#include "engine/toy.hpp"
#include "support/matchers.hpp"

namespace brinco::engine {
namespace {

std::string replaced(std::string text, std::string_view from, std::string_view to) {
  // Changes the first match. Where `from` is not found, replace() throws std::out_of_range, so a
  // test cannot go on with an unchanged text.
  return text.replace(text.find(from), from.size(), to);
}

class Snapshot : public Toy {
 protected:
  void SetUp() override {
    a.step = [](World& world, Instance& self) {
      // Brings in the random generator: the copy draws the same numbers if the generator's state
      // was saved too.
      self.variables[2] += world.state().random.uniform(0, 1);
    };
    a.alarm = note("alarm");
    b.outside_room = note("outside");
    // Neither 0.1 nor 1/3 is exact in binary, so digits dropped in writing would show. B stands
    // outside the room from the start.
    layouts[1] = {{kA, {{0.1, 1.0 / 3}, {2, -1}, 33}, kBlinker}, {kB, {{-50, 0}}}, {kC}};
    start();
    session->enter(kSecond);
    world().each(kA, [](Instance& self) {
      self.set_gravity(kUp, 4.4);
      self.alarm = 4;
      self.blend = 0x123456;
    });
    world().each(kB, [](Instance& self) { self.show_still(kBlinker, 1); });
    world().destroy_all(kC);
    world().show_ellipse(kMiddle, EllipseSize::kLarge, 0xFF00FF);
    world().view().angle = 45;
    world()[kScore] = -12;
    world()[kMotto] = "¡Órale!";
    tick(2);
    noted();
    file = encode_snapshot(content, world().state());
  }

  /// The file with a change, and with the checksum that the change calls for.
  std::string edited(std::string_view from, std::string_view to) const {
    // Without a new seal the checksum would refuse the text before its contents were looked at.
    return seal_snapshot(replaced(file.substr(file.find('\n') + 1), from, to));
  }

  std::string file;
};

TEST_F(Snapshot, GoesOnExactlyAsTheWorldThatWasSaved) {
  World restored(content);
  restored.adopt(decode_snapshot(content, file));
  for (int frame = 0; frame < 3; ++frame) restored.run_frame(input);
  // The alarm was 4 and two frames have passed, so it rings in the second of these three. B's
  // leaving was told in SetUp() and must not be told again.
  EXPECT_THAT(noted(), ElementsAre("alarm"));
  tick(3);

  const Instance& original = *world().first(kA);
  const Instance& copy = *restored.first(kA);
  EXPECT_EQ(restored.box_of(copy), world().box_of(original));
  EXPECT_EQ(std::tie(copy.sprite, copy.frame, copy.blend, copy.variables),
            std::tie(original.sprite, original.frame, original.blend, original.variables));
  EXPECT_EQ(restored.first(kB)->frame, 1);
  EXPECT_FALSE(restored.exists(kC));
  EXPECT_EQ(restored.view().to_room({}), world().view().to_room({}));
  EXPECT_EQ(restored.state().ellipses.at(0).age, world().state().ellipses.at(0).age);
  EXPECT_EQ(restored[kScore], -12);
  EXPECT_EQ(restored[kMotto], "¡Órale!");
}

TEST_F(Snapshot, IsRefusedWhereverItIsCutShortOrAltered) {
  for (std::size_t at = 0; at < file.size(); ++at) {
    EXPECT_THROW(decode_snapshot(content, file.substr(0, at)), SnapshotError) << at;
    std::string altered = file;
    altered[at] ^= 1;
    EXPECT_THROW(decode_snapshot(content, altered), SnapshotError) << at;
  }
}

TEST_F(Snapshot, SaysWhyItIsRefused) {
  // The last three are sealed anew and so pass the checksum; they fail on shape or range.
  for (const auto& row : {std::pair{replaced(file, "BRINCO 1", "BRINCO 2"), "unknown version"},
                          {file + " ", "altered"},
                          {seal_snapshot("[]"), "not those of a snapshot"},
                          {edited("\"speed\"", "\"pace\""), "not those of a snapshot"},
                          {edited("\"score\":-12", "\"score\":1e300"), "out of range"}}) {
    EXPECT_THAT([&] { decode_snapshot(content, row.first); },
                test::fails_with<SnapshotError>(row.second));
  }
}

TEST_F(Snapshot, KeepsItsGlobalsWhereItsSceneCannotBeUsed) {
  // What falls for minutes on end gets this far, and must not cost the player's progress.
  world().create(kC, {0, 1e10});
  const std::string far_fallen = encode_snapshot(content, world().state());

  for (const std::string& odd : {edited("SECOND", "GONE"), edited("BLINKER", "GONE"),
                                 edited("\"B\"", "\"GONE\""), far_fallen}) {
    // Sets the score back to 0, so that -12 can come from the file alone.
    start();
    world().adopt(decode_snapshot(content, odd));
    EXPECT_EQ(world()[kScore], -12);
    EXPECT_EQ(world().state().room, kFirst);
    EXPECT_FALSE(world().exists(kA));
  }
}

TEST_F(Snapshot, OutlastsChangesToTheTables) {
  // Now C has the first id and A the third, and score moves behind lives. Values are matched by
  // name; lives, absent from the file, keeps its starting 3.
  std::swap(a, c);
  Content later = assemble();
  later.globals = {};
  const GlobalId lives = later.globals.add({"lives", 3});
  const GlobalId score = later.globals.add({"score", 0});

  World restored(later);
  restored.adopt(decode_snapshot(later, file));
  EXPECT_EQ(restored[lives], 3);
  EXPECT_EQ(restored[score], -12);
  EXPECT_TRUE(restored.exists(later.kinds.find("A").value()));
}

}  // namespace
}  // namespace brinco::engine
