/*
 * Supplies the default behaviour of a vehicle and the small steps from which its handlers are
 * built. VEHICULO_BASE fills in a kind and returns it, and each vehicle's definition then replaces
 * the handlers in which it differs. The gravity helpers all read one global, whose third state,
 * held, has no side; code that needs a direction must allow for that.
 */
#include "game/vehicles/core/vehicle.hpp"

#include "game/common/depths.hpp"
#include "game/vehicles/core/triggers.hpp"

namespace brinco::game {
namespace {

constexpr double kSlowTrailSpeed = 2;
constexpr double kFastTrailSpeed = 18;
constexpr double kBackdropDrift = 2;
constexpr double kDeathDrift = 3;
constexpr Colour kCyan = 0xFFFF00;

// When this yields nothing, wear_skin and restart_skin leave the present look alone.
std::optional<SpriteId> skin_of(const World& world, const Instance& self) {
  const VehicleRow& row = vehicle_row(self.kind);
  return chosen_skin(world, row, family_under_gravity(world, row));
}

}  // namespace

Kind& VEHICULO_BASE(KindBook& kinds, KindId id) {
  Kind& vehicle = kinds.define(id, vehicle_row(id).family);
  vehicle.depth = depth::kVehicle;
  vehicle.create = in_order(drop_slow_trail, take_usual_size, wear_skin);
  vehicle.begin_step = take_usual_size;
  vehicle.end_step = drop_fast_trail;
  vehicle.destroy = leave_flash_and_backdrop;
  // Registered before the kind is returned, so a vehicle's own answers come after these.
  answer_triggers(vehicle);
  return vehicle;
}

void drop_slow_trail(World& world, Instance& self) {
  world.create_moving(ESTELA_WAVE, self.position, kLeft, kSlowTrailSpeed);
}

void drop_fast_trail(World& world, Instance& self) {
  world.create_moving(ESTELA_WAVE, self.position, kLeft, kFastTrailSpeed);
}

void take_usual_size(World& world, Instance& self) {
  size_by(TABLA_SCALA.usual)(world, self);
}

void wear_skin(World& world, Instance& self) {
  if (const auto skin = skin_of(world, self)) self.animate(*skin);
}

void restart_skin(World& world, Instance& self) {
  if (const auto skin = skin_of(world, self)) self.play(*skin);
}

void wear_skin_upright_when_held(World& world, Instance& self) {
  const VehicleRow& row = vehicle_row(self.kind);
  const SpriteId family = family_under_gravity(world, row).value_or(row.family);
  if (const auto skin = chosen_skin(world, row, family)) self.animate(*skin);
}

void leave_backdrop(World& world, const Instance& at) {
  world.create_moving(O_TEMA, at.position, kLeft, kBackdropDrift);
}

void leave_flash(World& world, Instance& self, Instance&) {
  world.create(RAYO, self.position);
}

// The flash marks the vehicle's own place, but the backdrop starts from the partner's.
void leave_flash_and_backdrop(World& world, Instance& self, Instance& partner) {
  leave_flash(world, self, partner);
  leave_backdrop(world, partner);
}

void leave_backdrop_and_flash(World& world, Instance& self, Instance& partner) {
  leave_backdrop(world, partner);
  leave_flash(world, self, partner);
}

void SECUENCIA_MUERTE(World& world, Instance& self) {
  world.create_moving(P_MUERTE, self.position, kLeft, kDeathDrift);
  world.show_ellipse(self.position, EllipseSize::kSmall, kCyan);
  world.destroy(self);
}

// The global serves as an index: gravity down picks the first entry and gravity up the second. A
// held gravity has no row, so the result is empty.
std::optional<double> gravity_side(const World& world) {
  static constexpr std::array kSides{kDown, kUp};
  const double* side = row_of(kSides, world[global::grav]);
  return side ? std::optional(*side) : std::nullopt;
}

// With the held sign of 0, a product such as speed.y * sign is 0 whatever the speed, so check
// gravity_side before assigning a speed made from it.
double gravity_sign(const World& world) {
  const std::optional<double> side = gravity_side(world);
  return side ? heading(*side).y : 0;
}

void flip_gravity(World& world) {
  if (gravity_side(world)) {
    world[global::grav] = world[global::grav] == kGravityDown ? kGravityUp : kGravityDown;
  }
}

// Acts on a held gravity only, so a button release under gravity up does not turn the vehicle
// over.
void release_held_gravity(World& world, Instance&) {
  if (world[global::grav] == kGravityHeld) world[global::grav] = kGravityDown;
}

bool PRUEBA_SUELO(const World& world, const Instance& self, double side) {
  return !place_free(world, self, heading(side));
}

bool stands_on_surface(const World& world, const Instance& self) {
  const std::optional<double> side = gravity_side(world);
  return side && PRUEBA_SUELO(world, self, *side);
}

}  // namespace brinco::game
