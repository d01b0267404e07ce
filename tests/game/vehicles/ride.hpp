#pragma once

#include <vector>

#include "engine/snapshot.hpp"
#include "support/play.hpp"

namespace brinco::game {

/// A game about one vehicle, whatever kind it turns into.
class Ride : public Play {
 public:
  /// Just made, with nothing around it.
  static Ride in_mid_air(KindId kind, int gravity = kGravityDown) {
    Ride ride;
    ride[global::grav] = gravity;
    ride.place(kind, kInMidAir);
    return ride;
  }

  /// Dropped onto the floor, so that it has had its pull.
  static Ride on_floor(KindId kind) {
    Ride ride;
    ride.lay_floor();
    ride.place(kind, kOnFloor - Vec2{0, 2});
    ride.tick(kSettlingFrames);
    return ride;
  }

  /// Dropped onto a ceiling under gravity up.
  static Ride on_ceiling(KindId kind) {
    Ride ride = in_mid_air(kind, kGravityUp);
    ride.lay_ceiling(2);
    ride.tick(kSettlingFrames);
    return ride;
  }

  /// Lays a long row of blocks `gap` pixels above the vehicle.
  void lay_ceiling(double gap) {
    lay_blocks(vehicle().position - Vec2{0, (kVehicleSide + kCellSide) / 2 + gap}, 40);
  }

  /// The oldest vehicle. Throws if there is none.
  Instance& vehicle() {
    Instance* oldest = nullptr;
    world().state().instances.each([&](Instance& instance) {
      if (!oldest && kVehicles.contains(instance.kind)) oldest = &instance;
    });
    if (!oldest) throw std::runtime_error("there is no vehicle");
    return *oldest;
  }
  double y() { return vehicle().position.y; }

  /// Puts a level object where the vehicle touches it in the next frame.
  void meet(KindId object) { place(object, vehicle().position); }

  /// Runs some frames, and says how far the vehicle moved down in each.
  std::vector<double> moves(int frames) {
    std::vector<double> moves;
    for (int frame = 0; frame < frames; ++frame) {
      const double before = y();
      tick();
      moves.push_back(y() - before);
    }
    return moves;
  }

  /// Runs some frames, and says how far the vehicle moved up in all.
  double rise(int frames) {
    const double before = y();
    tick(frames);
    return before - y();
  }

  /// The vertical speed of each instance of a kind, oldest first.
  std::vector<double> speeds_of(KindId kind) {
    std::vector<double> speeds;
    world().each(kind, [&](const Instance& instance) { speeds.push_back(instance.speed.y); });
    return speeds;
  }

  /// Down for some frames, and up for the frames that follow.
  void hold(int frames) {
    down();
    tick(frames);
    up();
  }

  /// The whole state, in a form that can be compared.
  std::string snapshot() const { return encode_snapshot(test_content(), world().state()); }

 private:
  static constexpr int kSettlingFrames = 4;
};

/// Matches what Ride::moves says.
inline auto Are(const std::vector<double>& moves) {
  return testing::Pointwise(testing::DoubleNear(1e-9), moves);
}

}  // namespace brinco::game
