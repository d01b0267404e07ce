/*
 * Checks how shapes overlap, how a frame's contacts are handled, and how the movement helpers stop
 * at solids. Contact tests set handlers that log what met what, lay out a room, tick, and compare
 * the log. The movement tests call the helpers directly on instances that they make, with no tick
 * between.
 */
#include "engine/contact.hpp"

#include "engine/toy.hpp"

namespace brinco::engine {
namespace {

using Contact = Toy;

TEST(Shapes, FollowScaleAndAngleAndDoNotOverlapWhereTheyOnlyTouch) {
  const Shape square = Shape::box({-5, -5, 5, 5});
  const Shape disc = Shape::ellipse({-5, -5, 5, 5});
  const Shape arm = Shape::box({0, -1, 20, 1});
  const Shape spike = Shape::polygon({{0, -5}, {5, 5}, {-5, 5}});
  const Shape nothing;
  const struct {
    const char* what;
    const Shape& shape;
    Transform at;
    bool overlaps_square;
  } cases[] = {
      {"side by side", square, {{10, 0}}, false},
      {"a hair closer", square, {{9.999, 0}}, true},
      {"side by side after a quarter turn", square, {{10, 0}, {1, 1}, 90}, false},
      {"grown", square, {{14, 0}, {2, 1}}, true},
      {"a corner turned toward it", square, {{12, 0}, {1, 1}, 45}, true},
      {"a side turned toward its corner", square, {{9, 9}, {1, 1}, 45}, false},
      {"a disc off its corner", disc, {{9, 9}}, false},
      {"a disc at its side", disc, {{9, 0}}, true},
      {"an arm turned up at it", arm, {{0, 20}, {1, 1}, 90}, true},
      {"an arm turned away", arm, {{0, 20}, {1, 1}, -90}, false},
      {"beside a spike's tip", spike, {{8, 8}}, false},
      {"the same spike mirrored", spike, {{8, 8}, {1, -1}}, true},
      {"no shape", nothing, {}, false},
  };
  for (const auto& row : cases) {
    // Both orders are tried, since the answer must not depend on which shape comes first.
    EXPECT_EQ(overlap(row.shape, row.at, square, {}), row.overlaps_square) << row.what;
    EXPECT_EQ(overlap(square, {}, row.shape, row.at), row.overlaps_square) << row.what;
  }
}

// Angles run counterclockwise with y pointing down, so 90 is up. The comparison is exact on
// purpose: plain sine and cosine would leave a tiny remainder on the axes, and things would creep
// sideways.
TEST(Geometry, IsExactAlongTheAxesInAnyTurn) {
  EXPECT_EQ(heading(180), (Vec2{-1, 0}));
  EXPECT_EQ(heading(-90), (Vec2{0, 1}));
  EXPECT_EQ(heading(450), (Vec2{0, -1}));
  EXPECT_EQ(direction_of({0, 3}), kDown);
  EXPECT_DOUBLE_EQ(direction_of({1, 1}), 315);
}

TEST_F(Contact, GoesByRisingKindAndMeetsSolidsFirst) {
  b.touch[kA] = note("B with A");
  a.touch[kB] = note("A with B");
  a.touch[kC] = note("A with C");
  a.touch[kWall] = note("A with WALL");
  // Laid out against the expected order, so that order of creation cannot pass for order of kind.
  layouts[0] = {{kC}, {kB}, {kWall}, {kA}};
  start();
  for (int frame = 0; frame < 2; ++frame) {
    tick();
    // `noted` also empties the log, or the second frame would find eight entries.
    EXPECT_THAT(noted(), ElementsAre("A with WALL", "A with B", "A with C", "B with A"));
  }
}

TEST_F(Contact, PutsBackFromASolidAndTestsEachLaterPairAgain) {
  a.touch[kWall] = note("wall");
  a.touch[kB] = note("inside the wall");
  // A drops to (50, 65), where it overlaps both walls and B. The first wall puts it back at (50,
  // 50), out of reach of the rest, so just one contact is logged. Its speed is kept.
  layouts[0] = {{kWall, {{45, 70}}}, {kWall, {{55, 70}}}, {kB, {{50, 70}}}};
  start();
  world().create_moving(kA, kMiddle, kDown, 15);
  world().create_moving(kC, kMiddle, kDown, 15);
  tick();

  EXPECT_THAT(noted(), ElementsAre("wall"));
  EXPECT_EQ(world().first(kA)->position, kMiddle);
  EXPECT_EQ(world().first(kA)->speed, (Vec2{0, 15}));
  EXPECT_EQ(world().first(kC)->position, (Vec2{50, 65})) << "it has no handler for the wall";
}

TEST_F(Contact, EndsForTheDestroyedAndWaitsAFrameForTheNew) {
  // A is gone after its first B, so neither the second B nor B's own handler meets it. The C made
  // meanwhile meets both only in the next frame.
  a.touch[kB] = [this](World& world, Instance& self, Instance&) {
    log.push_back("A");
    world.create(kC, self.position);
    world.destroy(self);
  };
  b.touch[kA] = note("B");
  c.touch[kB] = note("C");
  layouts[0] = {{kA}, {kB}, {kB}};
  start();
  tick();
  EXPECT_THAT(noted(), ElementsAre("A"));
  tick();
  EXPECT_THAT(noted(), ElementsAre("C", "C"));
}

TEST_F(Contact, GivesADestroyHandlerTheOtherOfThePairOrElseItself) {
  for (Kind* kind : {&a, &b, &c}) {
    kind->destroy = [this](World& world, Instance& self, Instance& partner) {
      log.push_back(world.kind_of(self).name + " by " + world.kind_of(partner).name);
    };
  }
  a.touch[kB] = [](World& world, Instance& self, Instance& other) {
    world.destroy(self);
    world.destroy(other);
  };
  // Destroyed outside a contact, C has no partner and is handed itself.
  c.end_step = [](World& world, Instance& self) { world.destroy(self); };
  layouts[0] = {{kA}, {kB}, {kC}};
  start();
  tick();
  EXPECT_THAT(noted(), ElementsAre("A by B", "B by A", "C by C"));
}

TEST_F(Contact, FindsOnlySolidsInTheWayByTheirKindsShape) {
  // The wall covers -90 to 60 across and 55 to 65 down, so it lies right under A although its
  // position is far off. B overlaps A once that moves up, but is not solid.
  wall.shape = Shape::box({0, 0, 150, 10});
  layouts[0] = {{kWall, {{-90, 55}}}, {kB, {{50, 40}}}};
  start();
  const Instance& self = world().create(kA, kMiddle);
  EXPECT_TRUE(place_free(world(), self, {}));
  EXPECT_TRUE(place_free(world(), self, {0, -1}));
  EXPECT_FALSE(place_free(world(), self, {0, 1}));
}

TEST_F(Contact, MovesTowardTheNearestSolidByWholePixelsUpToTheLimit) {
  layouts[0] = {{kWall, {{50, 300}}}, {kWall, {{50, 90}}}};
  start();
  const struct {
    // A limit of 0 or less means no limit. From 50.5 the steps are whole, so A stops at 79.5, half
    // a pixel short of touching. The last row starts inside the wall and stays there.
    double from, direction, limit, to;
  } cases[] = {{50, kDown, 10, 60},  {50, kDown, 40, 80}, {50.5, kDown, 0, 79.5},
               {200, kUp, -30, 100}, {80, kDown, 10, 80}, {85, kUp, 10, 85}};
  for (const auto& row : cases) {
    Instance& self = world().create(kA, {50, row.from});
    move_to_contact(world(), self, row.direction, row.limit);
    EXPECT_EQ(self.position, (Vec2{50, row.to})) << "from " << row.from << " by " << row.limit;
  }
}

TEST_F(Contact, StepsTowardAPointWithoutOvershootingOrEnteringASolid) {
  layouts[0] = {{kWall, {{50, 68}}}};
  start();
  const struct {
    Vec2 goal, reached;
  } cases[] = {{{80, 10}, {56, 42}}, {{53, 46}, {53, 46}}, {kMiddle, kMiddle}, {{50, 99}, kMiddle}};
  for (const auto& row : cases) {
    Instance& self = world().create(kA, kMiddle);
    step_toward(world(), self, row.goal, 10);
    EXPECT_EQ(self.position, row.reached);
  }
}

}  // namespace
}  // namespace brinco::engine
