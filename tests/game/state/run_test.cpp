// A normal run: its start, its music, its keys and its deaths.

#include "game/common/rooms.hpp"
#include "game/common/sounds.hpp"
#include "game/state/state.hpp"
#include "support/test_level.hpp"

namespace brinco::game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The gate changes colour, floor, angle and speed at the very start; the coin at column 2 is met
// before the hazard at column 6, so every attempt collects it and then dies.
constexpr std::string_view kShortAndDeadly = R"(
[[phrase]]
name = "Changes everything, pays a coin and kills"
beat = 1
gates = [[0, "red", "stone", "turn", "fast"]]
place = [{ kind = "MONEDA_EXTRA", column = 2, row = 8 }, { kind = "O_ENE_01", column = 6, row = 8 }]
)";

// Names come in the order of the sound table, not in the order in which the sounds began.
std::vector<std::string> playing(const Play& play) {
  std::vector<std::string> names;
  for (SoundId id{}; index_of(id) < TABLA_SONIDOS.size(); id = offset(id, 1)) {
    if (play.is_playing(id)) names.emplace_back(TABLA_SONIDOS[index_of(id)]);
  }
  return names;
}

TEST(Run, ADeathStopsTheLevelAndThenRestartsItAndItsSong) {
  const TestLevel level(kShortAndDeadly);
  Play play = level.play({{global::grav, kGravityUp}, {global::scala, kLargeSize}});
  // The length of the first attempt is kept to compare with the second.
  const int first_attempt = play.run_until([&] { return play.died(); });
  EXPECT_THAT(playing(play), ElementsAre("DEADTH"));

  const double hazard_x = play.the(O_ENE_01).position.x;
  play.tick(10);
  // The hazard stands still while the death lasts, so the level has really stopped.
  EXPECT_EQ(play.the(O_ENE_01).position.x, hazard_x);
  play.run_until([&] { return !play.died(); }, 10);

  EXPECT_THAT(playing(play), ElementsAre("Super_Duper"));
  EXPECT_EQ(play.world().sounds().voices()[index_of(sound::Super_Duper)].elapsed, 0);
  // The gate's colour and turn are undone by the restart.
  EXPECT_EQ(play[global::tema], 0);
  EXPECT_EQ(play[global::angle], 0);
  EXPECT_EQ(play.world().view().angle, 0);
  EXPECT_EQ(play[global::pisos], 3) << "the floor style carries over";
  // An equally long second attempt shows that the speed was reset as well: one left at fast would
  // meet the hazard sooner.
  EXPECT_EQ(play.run_until([&] { return play.died(); }), first_attempt);
  // One coin from each of the two attempts; the restart does not take back what was collected.
  EXPECT_EQ(play[global::coinsxd], 2) << "the coin is there in every attempt";
}

TEST(Run, EveryNinthDeathShowsTheCardThatWasLoadedSinceTheSixth) {
  const TestLevel level(kShortAndDeadly);
  Play play = level.play();
  // Two full rounds of nine, to see that the count starts over: death 10 must behave like death 1.
  for (int death = 1; death <= 18; ++death) {
    SCOPED_TRACE(death);
    play.run_until([&] { return play.died(); });
    std::vector<std::string> requests = play.take_requests();
    if (death % 9 == 0) {
      // Requests are emptied at each death, so these date from the death before. Only the last
      // four are compared, which needs at least four to be there.
      requests.erase(requests.begin(), requests.end() - 4);
      EXPECT_THAT(requests, ElementsAre("ad-load", "ad-show", "ad-load", "ad-show"));
    } else {
      // Deaths 1 to 6 of a round ask for nothing, while 7 and 8 already ask for a load.
      EXPECT_EQ(requests.empty(), death % 9 <= 6);
      EXPECT_THAT(requests, testing::Not(Contains("ad-show")));
    }
    play.run_until([&] { return !play.died(); });
  }
}

TEST(Run, TheAdvertisementObjectsEachMakeOneRequest) {
  Play play;
  play.place(objLoadInterstitial, {});
  play.place(objShowInterstitial, {});
  // Several frames, to show that an object does not repeat its request.
  play.tick(3);
  EXPECT_THAT(play.take_requests(), ElementsAre("ad-load", "ad-show"));
}

TEST(Run, EscapeAndBackLeadToTheWorldsMenuOnRelease) {
  const TestLevel level("");
  // World 3 has no menu to go back to from here, so the level stays open.
  for (const auto& [world, room] : {std::pair{1, "MENU_00"}, {2, "MENU_01"}, {3, "TEST"}}) {
    for (const Key key : {Key::kEscape, Key::kBackspace}) {
      Play play = level.play({{global::menu, world}});
      play.key(key);
      play.tick();
      EXPECT_EQ(play.room_name(), "TEST");
      // The press already silences the song for Backspace but not for Escape; the room changes
      // only a frame later, for both.
      EXPECT_EQ(play.is_playing(sound::Super_Duper), key == Key::kEscape);
      play.tick();
      EXPECT_EQ(play.room_name(), room);
    }
  }
}

TEST(Run, TheIntroAndATouchMarkPlayOnceAndASignSpeaksTheLanguage) {
  const TestLevel level("place = { kind = 'object667', x = 600 }", 60);
  Play play = level.play({{global::idioma, 1}});
  play.point({600, 100});
  play.tap();
  EXPECT_EQ(play.the(O_PARTICULA_MOUSE).position, (Vec2{600, 100}));
  EXPECT_EQ(play.the(O_ENTRADA_LEVEL).position, (Vec2{550, 450}));
  // Both effects must remove themselves after playing, without a change of room.
  play.run_until([&] { return !play.has(O_PARTICULA_MOUSE) && !play.has(O_ENTRADA_LEVEL); }, 200);
  EXPECT_EQ(play.the(object667).frame, 1);
}

TEST(Run, TheScreenShakesOnlyForTheFramesAskedAndTheBackdropFollows) {
  Play play;
  play.place(O_CONTROL_TEMBLOR, {});
  play.place(O_TEMA, kInMidAir);
  play.tick();
  // A reference, so the checks below see the view move on with each tick.
  const View& view = play.world().view();
  EXPECT_EQ(view.position, Vec2{});

  scr_Temblor(play.world(), 5);
  // A shake of 5 moves the view in frames 1 to 4, and the fifth tick puts it back at the origin.
  for (int frame = 1; frame < 5; ++frame) {
    const Vec2 last = view.position;
    play.tick();
    EXPECT_NE(view.position, last);
    EXPECT_LE(std::max(std::abs(view.position.x), std::abs(view.position.y)), 20);
    // The backdrop moves along with the view, so no edge of it comes into sight.
    EXPECT_EQ(play.the(O_TEMA).position, view.position);
  }
  play.tick();
  EXPECT_EQ(view.position, Vec2{});
}

TEST(Music, EachLevelPlaysItsOwnSongAlone) {
  Play play;
  // Starting in the menu means that the first level, too, has an earlier song to silence.
  play.enter(room::MENU_00);
  for (const auto& [room, song] : {std::pair{room::D_DUPER, "Super_Duper"},
                                   {room::D_1UP, "One_up"},
                                   {room::D_3000, "Tresmil"},
                                   {room::D_20000, "Veintemil"},
                                   {room::D_15000, "Quincemil"},
                                   {room::D_TAKEALOOK, "Look"},
                                   {room::D_INFINITY, "Infinity"},
                                   {room::D_API, "Api"},
                                   {room::MENU_00, "MENU_010"}}) {
    play.enter(room);
    play.tick();
    // Exactly one name is allowed, so a song carried over from the room before fails the test.
    EXPECT_THAT(playing(play), ElementsAre(song));
  }
}

TEST(Music, TheWorldsSongRunsOnUntilTheWorldChanges) {
  Play play;
  play.enter(room::MENU_00);
  play.tick(5);
  play.enter(room::MENU_00);
  // Entering the menu again did not restart the song: it still counts the 5 frames played before.
  EXPECT_EQ(play.world().sounds().voices()[index_of(sound::MENU_010)].elapsed, 5);

  play[global::menu] = kWorld2;
  play.enter(room::MENU_01);
  // Running 10 frames past the song's length shows that it repeats.
  play.tick(test_content().sounds[sound::MENU_020].frames + 10);
  EXPECT_THAT(playing(play), ElementsAre("MENU_020"));
}

TEST(Music, SoundOffLeavesEveryFrameSilentButForTheJingle) {
  const TestLevel level(kShortAndDeadly);
  for (const int run : {kNormalRun, kPracticeRun}) {
    Play play = level.play({{global::audio, kSoundOff}, {global::practicaxd, run}});
    for (int frame = 0; frame < 100; ++frame) {
      play.tick();
      // A room that has only just been entered, as after a death, is not judged until its first
      // frame has run.
      if (!play.world().has_run()) continue;
      ASSERT_THAT(playing(play), IsEmpty()) << "frame " << frame;
    }
    // The jingle of the banner is heard even with the sound off; the menu that follows must be
    // silent again.
    play.place(O_LEVEL_COMPLETED, {});
    play.tick();
    EXPECT_THAT(playing(play), ElementsAre("INTROXD"));
    play.enter(room::MENU_00);
    play.tick();
    EXPECT_THAT(playing(play), IsEmpty());
  }
}

}  // namespace
}  // namespace brinco::game
