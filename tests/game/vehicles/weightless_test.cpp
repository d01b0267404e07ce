// What the vehicles that never fall have in common, and where they part.

#include "ride.hpp"

namespace brinco::game {
namespace {

/// One frame with the vehicle in the middle of an object's shape.
Ride after_touching(KindId vehicle, KindId object, int gravity = kGravityDown) {
  // A first frame runs before the gravity is changed, and a second runs under the new gravity
  // before the object exists, so the vehicle has already flown a frame under it when they meet.
  Ride ride = Ride::in_mid_air(vehicle);
  ride.tick();
  ride[global::grav] = gravity;
  ride.tick();
  // The object goes to the origin first because its box can be measured only once it exists. There
  // the box's centre equals the shape's offset from the object's position, and subtracting it puts
  // the centre on the vehicle. A box from 0 to 50 each way has its centre at 25, so for a vehicle
  // at 250 the object goes to 225.
  Instance& placed = ride.place(object, {});
  placed.position = ride.vehicle().position - ride.world().box_of(placed).centre();
  ride.tick();
  return ride;
}

TEST(Weightless, DieOnEveryBlockUnderEveryGravityUnlessPinned) {
  for (const KindId vehicle : {P_TELEP, P_WAVE, P_METEOR, P_ESTRELLA, P_OJO, P_VORBA}) {
    for (const KindId block : kBlocks) {
      for (const int gravity : {kGravityDown, kGravityUp, kGravityHeld}) {
        EXPECT_EQ(after_touching(vehicle, block, gravity).died(),
                  vehicle != P_OJO && vehicle != P_VORBA)
            << name_of(vehicle) << " on " << name_of(block) << " under gravity " << gravity;
      }
    }
  }
}

TEST(Weightless, DieOnlyOnWhatTheyAnswer) {
  // Only the first entry names its tuple type. The bare braces after it are converted to that
  // type, so whichever entry comes first must spell it out.
  for (const auto& [vehicle, object, dies] : {std::tuple{P_TELEP, O_PISO_31, true},
                                              {P_TELEP, O_ENE_EXTRA, true},
                                              {P_ESTRELLA, O_PISO_31, true},
                                              {P_OJO, O_PISO_31, false},
                                              {P_OJO, O_ENE_19, true},
                                              {P_VORBA, O_PISO_31, false},
                                              {P_VORBA, O_ENE_19, false},
                                              {P_VORBA, O_ENE_EXTRA, false}}) {
    EXPECT_EQ(after_touching(vehicle, object).died(), dies)
        << name_of(vehicle) << " on " << name_of(object);
  }
}

// The gravity's value is the index into the deaths, so each array follows the numeric order of the
// gravity constants. A value beyond the third entry makes at() throw instead of reading past the
// array.
TEST(Weightless, MeetTheFloorByTheLandingRule) {
  // The hummingbird keeps diving under gravity up; the others stand still on every side.
  for (const auto& [vehicle, deaths] : {std::pair{P_WAVE, std::array{false, true, false}},
                                        {P_METEOR, {true, true, false}},
                                        {P_ESTRELLA, {true, true, false}}}) {
    for (const int gravity : {kGravityDown, kGravityUp, kGravityHeld}) {
      EXPECT_EQ(after_touching(vehicle, O_PISO_31, gravity).died(), deaths.at(gravity))
          << name_of(vehicle) << " under gravity " << gravity;
    }
  }
}

TEST(Weightless, PassThroughPadsButTheHummingbirdTakesTheFlippingOne) {
  for (const KindId vehicle : {P_TELEP, P_WAVE, P_METEOR, P_ESTRELLA, P_OJO, P_VORBA}) {
    for (const KindId pad : kPads) {
      // The marker left behind stands for a pad having been used, so its absence shows that the
      // vehicle passed through.
      EXPECT_EQ(after_touching(vehicle, pad).has(O_PATH_AMARILLO),
                vehicle == P_WAVE && pad == O_PATH_ANTI_10)
          << name_of(vehicle) << " on " << name_of(pad);
    }
  }
}

TEST(Weightless, LeaveAFlashButNoBackdropWhenTheyGo) {
  for (const KindId vehicle : {P_WAVE, P_METEOR, P_ESTRELLA, P_OJO, P_VORBA}) {
    Ride ride = Ride::in_mid_air(vehicle);
    ride.tick(2);
    // The vehicle's two frames may already have left puffs, so they are counted first and the
    // check compares the difference. No frame runs after the destruction, so whatever is counted
    // was made by the removal itself.
    const int puffs = ride.count(ESTELA_WAVE);
    ride.world().destroy(ride.vehicle());
    EXPECT_EQ(ride.count(RAYO), 1) << name_of(vehicle);
    EXPECT_EQ(ride.the(RAYO).speed, Vec2{}) << name_of(vehicle);
    EXPECT_FALSE(ride.has(O_TEMA)) << name_of(vehicle);
    EXPECT_EQ(ride.count(ESTELA_WAVE) - puffs, vehicle == P_OJO ? 1 : 0) << name_of(vehicle);
  }
}

TEST(Pinned, KeepTheirPlaceShiftedByTheLastOrb) {
  for (const auto& [vehicle, pin] : {std::pair{P_OJO, Vec2{250, 244}}, {P_VORBA, {250, 250}}}) {
    Ride ride = Ride::in_mid_air(vehicle);
    const Vec2 corner{10, -20};
    // A view away from the origin tells a pin relative to the view from one fixed in the room:
    // with this corner, P_OJO must be at (260, 224).
    ride.world().view().position = corner;
    ride.tick();
    EXPECT_EQ(ride.vehicle().position, corner + pin);
    for (const auto& [orb, shift] : {std::pair{ORBE_SALTO_30, -30.0}, {ORBE_CAIDA_50, 50.0}}) {
      ride.meet(orb);
      ride.tap();
      ride.tick(3);
      // Each shift replaces the one before and does not add to it. P_OJO goes from 224 to 194
      // after the first orb, then to 274 after the second, where a sum would give 244.
      EXPECT_EQ(ride.vehicle().position, (corner + pin + Vec2{0, shift}));
    }
    EXPECT_FALSE(ride.has(ESTELA_WAVE));
  }
}

}  // namespace
}  // namespace brinco::game
