/*
 * Checks P_BALL_DOBLE, which has two jumps between landings, each followed by a pull of 3.5 a
 * frame.
 */
#include "ride.hpp"

namespace brinco::game {
namespace {

TEST(Frog, JumpsTwiceAndNoMoreUntilItLands) {
  Ride ride = Ride::on_floor(P_BALL_DOBLE);
  for (int landing = 0; landing < 2; ++landing) {
    ride.down();
    EXPECT_THAT(ride.moves(7), Are({-25, -21.5, -18, -14.5, -11, -7.5, -4}));
    ride.up();
    EXPECT_EQ(ride.rise(1), 0.5);

    const double first_top = ride.y();
    ride.tap();
    ride.tick(6);
    // In the air the pull already counts in the jump's first frame, so the moves run from -21.5 to
    // -0.5 and sum to -77.
    EXPECT_EQ(first_top - ride.y(), 77);

    ride.down();
    EXPECT_THAT(ride.moves(2), Are({3, 6.5}));
    EXPECT_EQ(ride.sprite_of(P_BALL_DOBLE), "S_PLAYER_01_1");
    ride.up();
    // The frog has to land here, from 169.5 pixels up, or the second round would have no jumps
    // left.
    ride.tick(15);
  }
}

TEST(Frog, ShowsItsLeapingFormUntilTheReleaseIfItsSkinHasOne) {
  for (const auto& [skin, leaping] : {std::pair{7, "S_PLAYER_01_SALTO_7"}, {8, "S_PLAYER_01_8"}}) {
    Play play;
    play[global::player[2]] = skin;
    play.lay_floor();
    play.place(P_BALL_DOBLE, kOnFloor);
    play.down();
    // The jump is over by frame 16, so the form follows the button and not the flight.
    play.tick(25);
    EXPECT_EQ(play.sprite_of(P_BALL_DOBLE), leaping);
    play.up();
    play.tick();
    EXPECT_EQ(play.sprite_of(P_BALL_DOBLE), "S_PLAYER_01_" + std::to_string(skin));
  }
}

TEST(Frog, CountsItsJumpsApartFromItsDouble) {
  Ride ride = Ride::in_mid_air(P_BALL_DOBLE);
  ride.tap();
  ride.tick();
  ride.tap();
  ride.meet(O_DOBLE_CREA);
  ride.tick();
  ride.tap();
  // The first frog has used both jumps and only slows from -18 to -14.5, while its double still
  // has one and starts at -21.5.
  EXPECT_THAT(ride.speeds_of(P_BALL_DOBLE), Are({-14.5, -21.5}));
}

}  // namespace
}  // namespace brinco::game
