/*
 * Checks the requests made of a world, such as going to a room, saving and restoring, which the
 * session carries out at the end of a frame rather than at the call. The tests make requests,
 * tick, and look at the room, the globals and the log.
 */
#include "engine/toy.hpp"

namespace brinco::engine {
namespace {

using Requests = Toy;

/// Holds an older state, and loses whatever is written to it.
struct FullDisk : Storage {
  void write(std::string_view, std::shared_ptr<const State>) override {}
  std::optional<State> read(std::string_view) override { return older; }

  std::optional<State> older;
};

TEST_F(Requests, WaitForTheEndOfTheFrameAndSaveFirst) {
  a.step = [](World& world, Instance&) {
    world.go_to(kSecond);
    world.save("slot");
  };
  a.end_step = [](World& world, Instance&) { world[kScore] = 7; };
  b.create = [](World& world, Instance&) { world[kScore] = 8; };
  // Though asked for after go_to, the save still holds the first room. Its score is 7 from
  // end_step, not 8 from the second room.
  layouts = {{{{kA}}, {{kB}}}};
  start();
  tick();
  EXPECT_EQ(world().state().room, kSecond);
  EXPECT_FALSE(world().exists(kA));
  EXPECT_FALSE(world().has_run());

  world().restore("slot");
  tick();
  EXPECT_EQ(world().state().room, kFirst);
  EXPECT_EQ(world()[kScore], 7);
}

TEST_F(Requests, TakeEffectByTheirPrecedence) {
  a.room_start = note("first");
  b.room_start = note("second");
  c.room_start = note("third");
  layouts = {{{{kA}}, {{kB}}, {{kC}}}};
  // In this table restart_system wins over restore, restore over go_to, and go_to over
  // restart_room. Restoring runs no room_start, and a name never saved lets the next request
  // through.
  const struct {
    bool restart_system;
    const char* restore;
    bool go_to;
    std::vector<std::string> started;
  } cases[] = {{true, "slot", true, {"first"}},
               {false, "slot", true, {}},
               {false, "never saved", true, {"third"}},
               {false, "never saved", false, {"second"}}};

  for (const auto& row : cases) {
    start();
    world().save("slot");
    session->enter(kSecond);
    noted();

    if (row.restart_system) world().restart_system();
    world().restore(row.restore);
    if (row.go_to) world().go_to(kThird);
    world().restart_room();
    // The second tick would bring out a losing request that had been kept.
    tick(2);
    EXPECT_EQ(noted(), row.started);
  }
}

TEST_F(Requests, SaveAWholeRoomAndRestoreItWithoutHandlers) {
  a.create = in_order(note("create"), [](World& world, Instance&) { world.save("slot"); });
  b.room_start = in_order(note("start"), [](World& world, Instance&) { world.view().angle = 30; });
  layouts[0] = {{kA}, {kB}};
  start();
  noted();

  // The save must be done by the end of start(): were it to wait for the tick, B would be missing
  // from it.
  world().destroy_all(kB);
  world().create(kC, kMiddle);
  world().view().angle = 90;
  world().sounds().loop(kBeep);
  world().restore("slot");
  tick();

  EXPECT_THAT(noted(), IsEmpty());
  EXPECT_TRUE(world().exists(kB));
  EXPECT_FALSE(world().exists(kC));
  EXPECT_EQ(world().view().angle, 30);
  EXPECT_TRUE(world().sounds().is_playing(kBeep)) << "sounds are no part of a snapshot";
}

TEST_F(Requests, RestoreTheLastSaveEvenIfItNeverReachedTheStorage) {
  FullDisk disk;
  start(&disk);
  world()[kScore] = 1;
  disk.older = world().state();

  world()[kScore] = 2;
  world().restore("slot");
  tick();
  EXPECT_EQ(world()[kScore], 1);

  world()[kScore] = 3;
  world().save("slot");
  tick();
  world()[kScore] = 4;
  // The storage would give 1; the session's own copy of the last save comes first.
  world().restore("slot");
  tick();
  EXPECT_EQ(world()[kScore], 3);
}

TEST_F(Requests, GoAlongTheRoomOrderButNotPastItsEnds) {
  start();
  for (const auto& [steps, room] :
       {std::pair{-1, kFirst}, {1, kSecond}, {1, kThird}, {1, kThird}, {-1, kSecond}}) {
    world().go_along(steps);
    tick();
    EXPECT_EQ(world().state().room, room);
  }
}

}  // namespace
}  // namespace brinco::engine
