/*
 * Drives a toy world frame by frame and checks which handlers run, in what order and in which
 * frame. Handlers write words through note(), and noted() hands them over and empties the log, so
 * a second check sees what came after the first. start() copies the kinds and layouts, so these
 * must be filled in before it.
 */
#include "engine/toy.hpp"

namespace brinco::engine {
namespace {

using Frame = Toy;

TEST_F(Frame, RunsItsPhasesInOrder) {
  a.end_step = note("end");
  a.touch[kB] = note("touch");
  a.view_boundary = note("boundary");
  a.step = note("step");
  a.held = note("held");
  a.pressed = note("pressed");
  a.key_pressed[Key::kZ] = note("key");
  a.alarm = note("alarm");
  a.begin_step = note("begin");
  start();
  Instance& mover = world().create(kA, kMiddle);
  mover.alarm = 1;
  // Only the motion takes it to the edge of the view and to the other.
  mover.speed = {50, 0};
  world().create(kB, {100, 50});

  input.button = input.key(Key::kZ) = true;
  tick();
  EXPECT_THAT(noted(), ElementsAre("begin", "alarm", "key", "pressed", "held", "step", "boundary",
                                   "touch", "end"));
}

TEST_F(Frame, FinishesAPhaseForAllBeforeTheNextBegins) {
  for (Kind* kind : {&a, &b}) {
    kind->create = note("create " + kind->name);
    kind->room_start = note("start " + kind->name);
    kind->begin_step = note("begin " + kind->name);
    kind->step = note("step " + kind->name);
  }
  // B is placed first though A comes first in the table of kinds: the order of placing decides.
  layouts[0] = {{kB}, {kA}};
  start();
  EXPECT_THAT(noted(), ElementsAre("create B", "create A", "start B", "start A"));
  tick();
  EXPECT_THAT(noted(), ElementsAre("begin B", "begin A", "step B", "step A"));
}

TEST_F(Frame, LetsANewInstanceSitOutItsPhaseAndJoinTheLaterOnes) {
  a.pressed = [this](World& world, Instance&) {
    world.create(kB, kMiddle);
    log.push_back("made");
  };
  b.create = note("create");
  b.pressed = note("pressed");
  b.held = note("held");
  b.step = note("step");
  layouts[0] = {{kA}};
  start();

  // Pressed and held count as one phase here: B, made during pressed, gets neither in this frame
  // but does get its step. In the next frame the button is still down, so held runs alone.
  input.button = true;
  tick();
  EXPECT_THAT(noted(), ElementsAre("create", "made", "step"));
  tick();
  EXPECT_THAT(noted(), ElementsAre("held", "step"));
}

TEST_F(Frame, RunsTheDestroyHandlerAtOnceAndThenNoOther) {
  a.step = [this](World& world, Instance&) {
    world.destroy_all(kB);
    log.push_back("done");
  };
  // Destroying itself again from within must not call the handler a second time.
  b.destroy = [this](World& world, Instance& self, Instance&) {
    log.push_back("destroy");
    world.destroy(self);
  };
  b.step = b.end_step = note("too late");
  layouts[0] = {{kA}, {kB}};
  start();
  tick();
  EXPECT_THAT(noted(), ElementsAre("destroy", "done"));
}

TEST_F(Frame, GivesTheLaterPhasesToTheNewKindAfterAChangeInPlace) {
  a.step = [](World&, Instance& self) { self.kind = kB; };
  a.destroy = note("destroy");
  a.end_step = note("old end");
  b.create = note("create");
  b.touch[kC] = note("touch");
  b.end_step = note("new end");
  start();
  // The motion takes it from 50 to 70, where C stands, after it has turned into B. Such a change
  // runs neither destroy nor create.
  world().create_moving(kA, kMiddle, kRight, 20);
  world().create(kC, {70, 50});
  tick();
  EXPECT_THAT(noted(), ElementsAre("touch", "new end"));
}

TEST_F(Frame, AddsGravityToAGivenMotionBeforeMoving) {
  a.create = [](World&, Instance& self) {
    self.speed = {7, 7};
    self.set_gravity(kDown, 2);
  };
  start();
  world().create_moving(kA, kMiddle, kLeft, 3);
  // The given motion replaces the speed from create but leaves the gravity: x goes 50, 47, 44, and
  // y falls by 2 and then by 4, from 50 to 56.
  tick(2);
  EXPECT_EQ(world().first(kA)->position, (Vec2{44, 56}));
}

TEST_F(Frame, FollowsTheButtonThroughATurnedView) {
  a.pressed_over = note("pressed over");
  a.held_over = note("held over");
  a.released_over = note("released over");
  a.released = note("released");
  a.key_released[Key::kEscape] = note("key up");
  layouts[0] = {{kA, {{80, 50}}}};
  start();
  // Turned counter-clockwise, what stands right of the centre is seen above it.
  world().view().angle = 90;

  input = {.pointer = {50, 20}, .button = true};
  input.key(Key::kEscape) = true;
  tick(2);
  EXPECT_THAT(noted(), ElementsAre("pressed over", "held over", "held over"));
  // A fresh Input also lets go of button and key. The pointer is no longer over the instance as it
  // is seen, so released runs without released_over.
  input = {.pointer = {80, 50}};
  tick(2);
  EXPECT_THAT(noted(), ElementsAre("key up", "released"));
}

TEST_F(Frame, RingsAnAlarmOnce) {
  a.alarm = note("alarm");
  start();
  world().create(kA, kMiddle).alarm = 3;
  tick(2);
  EXPECT_THAT(noted(), IsEmpty());
  tick();
  EXPECT_THAT(noted(), ElementsAre("alarm"));
  tick(10);
  EXPECT_THAT(noted(), IsEmpty());
}

TEST_F(Frame, TellsOfLeavingTheRoomOnceAndOfTheViewsEdgeInEveryFrame) {
  a.view_boundary = note("edge");
  a.outside_room = note("outside");
  start();
  // x goes 7, 3, -1, and with 5 to either side the left edge is at 2, -2, -6, so the view's edge
  // is met in two of three frames. In the fourth the right side is on 0, which no longer counts.
  world().create_moving(kA, {11, 50}, kLeft, 4);
  tick(3);
  EXPECT_THAT(noted(), ElementsAre("edge", "edge"));
  tick(10);
  EXPECT_THAT(noted(), ElementsAre("outside"));
}

TEST_F(Frame, ShowsEveryPictureFromTheFirstWheneverTheInstanceWasMade) {
  a.sprite = kBlinker;
  a.end_step = [this](World&, Instance& self) { log.push_back(std::to_string(self.frame)); };
  a.animation_end = note("wrap");
  b.step = [](World& world, Instance& self) {
    world.create(kA, kMiddle);
    world.destroy(self);
  };
  // Placed directly or made by B during a step, A must show picture 0 at the end of its first
  // frame.
  for (const KindId placed : {kA, kB}) {
    layouts[0] = {{placed}};
    start();
    tick(4);
    EXPECT_THAT(noted(), ElementsAre("0", "1", "2", "wrap", "0"));
  }
}

TEST_F(Frame, KeepsTheOrderOfCreationAndReusesTheSlotsOfTheDestroyed) {
  a.step = [](World& world, Instance& self) {
    for (int i = 0; i < 100; ++i) world.destroy(world.create(kC, {}));
    // Its own reference has outlasted the growth of the list.
    world.create(kB, {++self.variables[0], 0});
  };
  layouts[0] = {{kA}};
  start();
  tick(50);

  double expected = 0;
  // The x of a B is the number of the frame that made it, so this finds them in order of creation
  // even though slots are used again.
  world().each(kB, [&](const Instance& kept) { EXPECT_EQ(kept.position.x, ++expected); });
  EXPECT_EQ(expected, 50);
  EXPECT_LT(world().state().instances.size(), 500U);
}

TEST_F(Frame, CountsASoundsTimeFromItsLatestStart) {
  a.end_step = [this](World& world, Instance&) {
    log.push_back(world.sounds().is_playing(kBeep) ? "on" : "off");
  };
  layouts[0] = {{kA}};
  start();
  world().sounds().play(kBeep);
  tick(2);
  world().sounds().play(kBeep);
  // One start lasts four end steps here. Without the second play the fifth would be off; restarted
  // after two, the sound gives six before it is silent.
  tick(5);
  EXPECT_THAT(noted(), ElementsAre("on", "on", "on", "on", "on", "on", "off"));
}

TEST_F(Frame, LoopsASoundAcrossRoomsUntilItIsStopped) {
  start();
  world().sounds().loop(kBeep);
  world().go_to(kSecond);
  tick(10);
  EXPECT_TRUE(world().sounds().is_playing(kBeep));
  world().sounds().stop(kBeep);
  EXPECT_FALSE(world().sounds().is_playing(kBeep));
}

}  // namespace
}  // namespace brinco::engine
