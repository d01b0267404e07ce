// What several vehicles have in common.

#include "ride.hpp"

namespace brinco::game {
namespace {

TEST(DownwardVehicles, FallDownWhateverTheGravity) {
  for (const KindId kind : {P_BALL_DOBLE, P_ANTIJUMP, P_QEL, P_JETPACK}) {
    for (const int gravity : {kGravityDown, kGravityUp, kGravityHeld}) {
      SCOPED_TRACE(name_of(kind) + " under gravity " + std::to_string(gravity));
      Ride ride = Ride::on_floor(kind);
      ride[global::grav] = gravity;
      ride.tap();
      EXPECT_GT(ride.rise(3), 0);
      ride.tick(18);
      EXPECT_EQ(ride.died(), gravity == kGravityUp);
      EXPECT_EQ(ride[global::grav], gravity);
    }
  }
}

TEST(Sizes, FollowARingAtOnceAFrameLaterOrOnlyInASizeZone) {
  struct Case {
    KindId kind;
    /// At creation, in the frame of the ring, a frame later, and after a size zone.
    std::vector<double> scales;
  };
  for (const Case& c : {Case{P_BEAT, {0.5, 0.25, 0.25, 0.25}},
                        {P_QEL, {0.5, 0.5, 0.25, 0.25}},
                        {P_ROBOT, {0.5, 0.5, 0.25, 0.25}},
                        {P_VUELA, {0.5, 0.5, 0.25, 0.25}},
                        {P_UFO, {0.5, 0.5, 0.25, 0.25}},
                        {P_NAVE, {0.4, 0.4, 0.2, 0.2}},
                        {P_BALL_DOBLE, {1, 1, 1, 0.5}},
                        {P_BOMB, {1, 1, 1, 0.5}},
                        {P_ANTIJUMP, {1, 1, 1, 0.5}},
                        {P_JETPACK, {1, 1, 1, 0.5}},
                        {P_GRAVITY, {0.5, 0.25, 0.25, 0.25}},
                        {P_FLYNG, {0.5, 0.25, 0.25, 0.25}},
                        {P_ESTRELLA, {0.5, 0.25, 0.25, 0.25}},
                        {P_METEOR, {0.5, 0.5, 0.25, 0.25}},
                        {P_SPIDER, {0.66, 0.66, 0.33, 0.33}},
                        {P_WAVE, {0.5, 0.4, 0.25, 0.25}},
                        {P_VOIDER, {1, 0.5, 0.5, 0.5}},
                        {P_OJO, {1, 1, 1, 0.5}},
                        {P_VORBA, {1, 1, 1, 0.5}}}) {
    Ride ride = Ride::in_mid_air(c.kind);
    std::vector scales{ride.vehicle().scale.x};
    for (const KindId object : {OT_SCALA_01, O_PORTAL_VACIO, OT_SCALA_APLICA}) {
      ride.meet(object);
      ride.tick();
      scales.push_back(ride.vehicle().scale.x);
    }
    EXPECT_EQ(scales, c.scales) << name_of(c.kind);
  }
}

}  // namespace
}  // namespace brinco::game
