// At the entrance a vehicle becomes a teleport form, which waits unseen. When the exit marker
// scrolls into the sensor it leaves a re-creator, which turns the form back into a vehicle.

#include "game/common/depths.hpp"
#include "game/common/level_object.hpp"
#include "game/world/world.hpp"

namespace brinco::game {
namespace {

constexpr Vec2 kSensorPosition{275, 400};
constexpr Vec2 kSensorScale{1, 20};
/// Left of the sensor's origin, so that the vehicle comes back near its usual place.
constexpr Box kSensorShape{-41, -25, -1, 25};

constexpr Vec2 kRecreatorOffset{-20, 0};
constexpr Box kRecreatorShape{-10, -10, 10, 10};

/// A form reaches a re-creator at any height. The ball's is scaled up to the spider's.
constexpr Vec2 kBallFormScale{10, 25};
constexpr Box kBallFormShape{-10, -30, 10, 30};
constexpr Box kSpiderFormShape{-100, -750, 100, 750};

PairHandler bring_back(KindId vehicle) {
  return [vehicle](World& world, Instance& self, Instance& form) {
    world.create(RAYO, self.position);
    world.create(vehicle, self.position);
    world.destroy(form);
    world.destroy(self);
  };
}

void define_exit(KindBook& kinds) {
  Kind& exit = make_level_object(kinds.define(O_TELEPORT_SALE), {.depth = depth::kGate});
  exit.touch[O_INTERMEDIARIO] = [](World& world, Instance& self, Instance& sensor) {
    world.destroy(sensor);
    world.create(O_TELEP_CREA, self.position + kRecreatorOffset);
  };
  exit.outside_room = [](World& world, Instance&) { world.create(O_INTERMEDIARIO, {}); };

  Kind& sensor = kinds.define_bare(O_INTERMEDIARIO);
  sensor.shape = Shape::box(kSensorShape);
  sensor.create = [](World&, Instance& self) {
    self.position = kSensorPosition;
    self.resize(kSensorScale);
  };

  Kind& recreator = kinds.define_bare(O_TELEP_CREA);
  recreator.shape = Shape::box(kRecreatorShape);
  recreator.step = [](World&, Instance& self) { self.speed = {}; };
  recreator.touch[O_TELEPORT_BALL] = bring_back(P_BALL);
  recreator.touch[O_TELEPORT_ARA_A] = bring_back(P_SPIDER);
}

}  // namespace

void define_teleport(KindBook& kinds) {
  make_level_object(kinds.define(O_TELEPORT_ENTRA), {.depth = depth::kGate});

  Kind& ball_form = kinds.define_bare(O_TELEPORT_BALL);
  ball_form.shape = Shape::box(kBallFormShape);
  ball_form.create = [](World& world, Instance& self) {
    world.create(RAYO, self.position);
    self.resize(kBallFormScale);
  };
  kinds.define_bare(O_TELEPORT_ARA_A).shape = Shape::box(kSpiderFormShape);

  define_exit(kinds);
}

}  // namespace brinco::game
