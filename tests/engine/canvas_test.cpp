/*
 * Steps a small world and checks the picture drawn from it: which stamps it holds, in what order,
 * and how far each slides between its `from` and `to`. Handlers and layouts are set before
 * `start`, and `tick` then moves the world on before it is drawn.
 */
#include "engine/canvas.hpp"

#include "engine/toy.hpp"

namespace brinco::engine {
namespace {

class Drawing : public Toy {
 protected:
  Picture picture() {
    Picture drawn;
    draw(world(), drawn);
    return drawn;
  }

  /// Back to front.
  std::vector<double> xs() {
    std::vector<double> found;
    for (const Stamp& stamp : picture().stamps) found.push_back(stamp.to.position.x);
    return found;
  }

  // What was drawn must be a single stamp, as only the first is looked at; with none, `at` throws.
  Vec2 slide_of_only_stamp() {
    const Stamp stamp = picture().stamps.at(0);
    return stamp.to.position - stamp.from.position;
  }
};

TEST_F(Drawing, GoesFromEllipsesThroughTheDeepestToTheNewest) {
  b.depth = 10;
  // B is the deepest and so is drawn first, after the ellipse. The others share a depth and keep
  // the order in which they were made.
  layouts[0] = {{kA, {{3, 0}}}, {kB, {{2, 0}}}, {kC, {{4, 0}}}, {kA, {{5, 0}}}};
  start();
  world().show_ellipse({1, 0}, EllipseSize::kSmall, kWhite);
  tick();
  EXPECT_THAT(xs(), ElementsAre(1, 2, 3, 4, 5));
  tick(Ellipse::kLifetime);
  EXPECT_THAT(xs(), ElementsAre(2, 3, 4, 5));
}

TEST_F(Drawing, LeavesOutOnlyWhatTheTurnedViewCannotShow) {
  layouts[0] = {{kA, {{450, 50}}}, {kA, {{460, 500}}}};
  start();
  world().view().size = {900, 100};
  EXPECT_THAT(xs(), ElementsAre(450));
  // Turned about its middle at (450, 50), the view of 900 by 100 spans 400 to 500 across and -400
  // to 500 down. The second instance stands right on its lower edge.
  world().view().angle = 90;
  EXPECT_THAT(xs(), ElementsAre(450, 460));
}

TEST_F(Drawing, SlidesWhatMovesButNotWhatIsNewOrJumps) {
  a.pressed = [](World&, Instance& self) { self.jump_to({10, 10}); };
  a.released = [](World& world, Instance& self) {
    world.create_moving(kB, kMiddle, kDown, 4);
    world.destroy(self);
  };
  start();
  world().create_moving(kA, kMiddle, kRight, 3);

  // In turn: A moves by 3, jumps on the press, moves again while the button is held, and gives way
  // on release to a new B, which slides by 4 only a frame later.
  for (const auto& [button, slide] :
       {std::pair{false, Vec2{3, 0}}, {true, {}}, {true, {3, 0}}, {false, {}}, {false, {0, 4}}}) {
    input.button = button;
    tick();
    EXPECT_EQ(slide_of_only_stamp(), slide);
  }
}

TEST_F(Drawing, SlidesATurningViewButNotACutOrARestore) {
  a.held = [](World& world, Instance&) { world.view().angle += 1; };
  a.released = [](World& world, Instance&) { world.cut_to_angle(90); };
  layouts[0] = {{kA}};
  start();
  const auto turn = [&] { return std::pair(picture().from.angle, picture().to.angle); };

  input.button = true;
  world().save("slot");
  tick();
  EXPECT_EQ(turn(), std::pair(0.0, 1.0));
  input.button = false;
  tick();
  EXPECT_EQ(turn(), std::pair(90.0, 90.0));
  world().restore("slot");
  tick(2);
  // The slot gives back an angle of 1, not 0, although the save was asked for before the tick that
  // turned the view.
  EXPECT_EQ(turn(), std::pair(1.0, 1.0));
}

TEST_F(Drawing, LetsWhatIsRemovedOutsideTheRoomSlideOutFirst) {
  a.outside_room = [](World& world, Instance& self) { world.destroy(self); };
  start();
  world().create_moving(kA, {20, 50}, kLeft, 40);
  tick();
  EXPECT_FALSE(world().exists(kA));
  // A went from 20 to -20 in the frame that destroyed it. Its stamp stays for that one picture, or
  // it would vanish while still in sight.
  EXPECT_THAT(xs(), ElementsAre(-20));
  tick();
  EXPECT_THAT(xs(), IsEmpty());
}

TEST_F(Drawing, CentresANumberAndRepeatsATileEdgeToEdge) {
  a.draw = [](Canvas& canvas, const World&, const Instance& self) {
    canvas.add_number(canvas.stamp_of(self), 201);
    canvas.add_repeated(canvas.stamp_of(self), 0, 20);
  };
  layouts[0] = {{kA, {kMiddle}, kBlinker}};
  start();
  // The digits of 201 stand 10 apart about the middle at 50. The tile then repeats at its own
  // width from 0 up to 20.
  EXPECT_THAT(xs(), ElementsAre(40, 50, 60, 0, 10, 20));
  const std::vector<Stamp> stamps = picture().stamps;
  EXPECT_THAT((std::array{stamps[0].picture, stamps[1].picture, stamps[2].picture}),
              ElementsAre(2, 0, 1));
}

}  // namespace
}  // namespace brinco::engine
