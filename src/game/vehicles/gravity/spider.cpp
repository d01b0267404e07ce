// P_SPIDER: throws itself across to the opposite surface, once for each press.

#include "game/vehicles/core/triggers.hpp"
#include "game/vehicles/core/vehicle.hpp"
#include "game/vehicles/vehicles.hpp"

namespace brinco::game {
namespace {

constexpr double kPull = 4.2;
constexpr double kThrownPull = 20;
constexpr double kTakeOffLeap = 50;
/// Less than the small spider and the thinnest block measure together.
constexpr double kLookAheadStride = 40;
constexpr double kSilkDrift = 2;
/// This skin keeps its legs still under gravity down.
constexpr int kStillSkin = 4;

// What global::saltitos means to the spider.
constexpr int kResting = 0;
constexpr int kThrown = 1;

// Values of global::ara.
constexpr int kLatchOpen = 0;
constexpr int kLatchShut = 1;

bool thrown(const World& world) {
  return world[global::saltitos] != kResting;
}

void wear_spider_skin(World& world, Instance& self) {
  wear_skin(world, self);
  const int skin = world[global::player[vehicle_row(P_SPIDER).k]];
  if (skin == kStillSkin && world[global::grav] == kGravityDown) self.frame = 0;
}

/// A new spider takes over, so the throw always starts from rest.
void take_off(World& world, Instance& self) {
  if (world[global::ara] != kLatchOpen || thrown(world) || !stands_on_surface(world, self)) return;
  world.destroy(self);
  world[global::ara] = kLatchShut;
  world[global::saltitos] = kThrown;
  flip_gravity(world);
  world.create(P_SPIDER, self.position + Vec2{0, kTakeOffLeap * gravity_sign(world)});
}

void open_latch(World& world, Instance&) {
  world[global::ara] = kLatchOpen;
}

/// While an orb holds the gravity, it falls upward.
void fall(World& world, Instance& self) {
  self.set_gravity(gravity_side(world).value_or(kUp), thrown(world) ? kThrownPull : kPull);
}

/// At the end of a long throw one frame's move could clear a whole block. Such a move is cut short
/// so that it ends in the block, and the spider lands as it would on a thicker one.
void brake_for_thin_surface(World& world, Instance& self) {
  const Vec2 way = heading(self.gravity_direction);
  const double move = self.speed.y * way.y + self.gravity;
  for (double part = kLookAheadStride; part < move; part += kLookAheadStride) {
    if (place_free(world, self, way * part)) continue;
    if (place_free(world, self, way * move)) self.speed = way * (part - self.gravity);
    return;
  }
}

void meet_block(World& world, Instance& self, Instance& block) {
  if (gravity_side(world)) world[global::saltitos] = kResting;
  land_or_die(world, self, block);
}

void meet_floor(World& world, Instance& self, Instance&) {
  world[global::saltitos] = kResting;
  land_within(world, self, kNoLimit);
}

void leave_silk(World& world, Instance& self, Instance& partner) {
  world.create_moving(S_RASTRO_ARA_A, partner.position, kLeft, kSilkDrift);
  leave_flash_and_backdrop(world, self, partner);
}

}  // namespace

void define_spider(KindBook& kinds) {
  Kind& spider = VEHICULO_BASE(kinds, P_SPIDER);
  spider.create = in_order(drop_slow_trail, size_by(TABLA_SCALA.spider), wear_spider_skin);
  spider.begin_step = size_by(TABLA_SCALA.spider);
  spider.held = take_off;
  spider.released = open_latch;
  spider.step = in_order(drop_slow_trail, fall, brake_for_thin_surface);
  spider.end_step = wear_spider_skin;
  spider.destroy = leave_silk;

  answer(spider, kBlocks, meet_block);
  answer(spider, O_PISO_31, meet_floor);
  answer(spider, O_TELEPORT_ENTRA, [](World& world, Instance& self, Instance& entrance) {
    teleport_as(world, self, entrance, O_TELEPORT_ARA_A);
  });
  // It uses up neither gravity portals nor pads, so they act in every frame of the touch.
  answer(spider, kGravityPortals, apply_ring);
  answer(spider, kPads, spring_from_pad);
}

}  // namespace brinco::game
