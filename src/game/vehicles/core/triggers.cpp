/*
 * Holds the responses of a vehicle to the level objects it touches, and binds them to kinds
 * through one table. answer_triggers walks that table while a vehicle kind is being defined and
 * registers each response, which later receives the vehicle and the touched object. Gravity, size,
 * speed, theme and angle are world globals, so such an effect outlasts the vehicle that caused it.
 * Some responses are split into a full and a reduced form, so that a vehicle can take the effect
 * without the glow or without using up the object.
 */
#include "game/vehicles/core/triggers.hpp"

#include "game/vehicles/core/vehicle.hpp"

namespace brinco::game {
namespace {

constexpr Vec2 kVorbaStart{250, 250};
/// How far a landing closes the gap to the ground; under gravity up it has no limit.
constexpr double kLandingReach = 10;
constexpr int kDegreesPerFixedRotation = 45;

// A push replaces the vertical speed and does not add to it. A negative speed leads away from the
// gravity side.
struct Push {
  /// Toward the gravity side as it was before the push.
  double speed = 0;
  bool flips_gravity = false;
};

/// In the order of kOrbs. ORBE_GRAV_02 does not push: it holds.
constexpr std::array<Push, 7> kOrbPushes{{{-30}, {-25}, {-3, true}, {30, true}, {-50}, {}, {50}}};
/// In the order of kPads.
constexpr std::array<Push, 4> kPadPushes{{{-50}, {-25}, {-40}, {-10, true}}};

struct Setting {
  GlobalId global;
  int value;
};

/// In the order of kRings.
constexpr std::array<Setting, 5> kRingSettings{{{global::scala, kSmallSize},
                                                {global::scala, kNormalSize},
                                                {global::scala, kLargeSize},
                                                {global::grav, kGravityUp},
                                                {global::grav, kGravityDown}}};

// The sign must be read before the flip. For {-3, true} under gravity down, speed.y becomes -3 * 1
// = -3 and gravity then turns up, so the vehicle already moves toward its new side. Callers rule
// out a held gravity first, since its sign of 0 would wipe out the vertical speed.
void push(World& world, Instance& self, const Push& by) {
  self.speed.y = by.speed * gravity_sign(world);
  if (by.flips_gravity) flip_gravity(world);
}

void celebrate(World& world, const Instance& trigger) {
  restart_glow(world);
  leave_particle(world, trigger);
}

void change_vehicle(World& world, Instance& self, Instance& portal) {
  // A portal to the vehicle's present kind is used up, with no glow and no new vehicle.
  if (portal.kind == vehicle_row(self.kind).portal) return world.destroy(portal);
  celebrate(world, portal);
  change_quietly(world, self, portal);
}

void set_floor_style(World& world, Instance&, Instance& trigger) {
  restart_glow(world);
  // Styles count from 1: the first kind of kFloorStyles, at place 0, stores 1.
  world[global::pisos] = kFloorStyles.place_of(trigger.kind) + 1;
}

void enter_teleport(World& world, Instance& self, Instance& entrance) {
  teleport_as(world, self, entrance, O_TELEPORT_BALL);
}

void set_speed(World& world, Instance&, Instance& portal) {
  // The place is both the sprite offset and the stored speed index, so reordering kSpeedPortals
  // changes both.
  const int speed = kSpeedPortals.place_of(portal.kind);
  portal.play(offset(sprite::BV, speed));
  celebrate(world, portal);
  world[global::velocidad] = speed;
}

void tap_orb(World& world, Instance& self, Instance& orb) {
  if (world.button_pressed()) fire_orb(world, self, orb);
}

void set_theme(World& world, Instance& self, Instance& trigger) {
  restart_glow(world);
  set_theme_quietly(world, self, trigger);
}

void hit_pad(World& world, Instance& self, Instance& pad) {
  world.create(O_PATH_AMARILLO, pad.position).scale = pad.scale;
  spring_from_pad(world, self, pad);
  // Under a held gravity the pad gave no push, so it stays. A pad that has just flipped gravity
  // still passes this test, as down and up both count as a side.
  if (gravity_side(world)) world.destroy(pad);
}

void change_vehicle_count(World& world, Instance& self, Instance& trigger) {
  trigger.play(sprite::B_DOBLE);
  celebrate(world, trigger);
  if (trigger.kind == O_DOBLE_CREA) {
    // The second vehicle has the kind and place of the first but starts with no speed of its own.
    world.create_moving(self.kind, self.position, kRight, 0);
  } else {
    world.destroy(self);
  }
  world.destroy(trigger);
}

void end_continuous_rotation(World& world, Instance& trigger) {
  trigger.play(sprite::B_ROTA);
  celebrate(world, trigger);
  world.destroy_all(O_CONTROL_01);
  world.destroy_all(O_CONTROL_02);
}

void stop_rotation(World& world, Instance&, Instance& trigger) {
  end_continuous_rotation(world, trigger);
  world.destroy(trigger);
  world.cut_to_angle(world[global::angle]);
}

void set_rotation(World& world, Instance& self, Instance& trigger) {
  // Place 0 gives (0 + 1) * 45 = 45 degrees and place 2 gives 135. This comes first because
  // stop_rotation cuts to the stored angle.
  world[global::angle] = (kFixedRotations.place_of(trigger.kind) + 1) * kDegreesPerFixedRotation;
  stop_rotation(world, self, trigger);
}

void start_rotation(World& world, Instance&, Instance& trigger) {
  end_continuous_rotation(world, trigger);
  // The trigger itself turns into the controller. This has to follow the call above, which
  // destroys all instances of both controller kinds and would take the new one too.
  trigger.kind = trigger.kind == O_ROTA_CONTINUA ? O_CONTROL_01 : O_CONTROL_02;
}

struct TriggerRow {
  KindRange touched;
  void (*response)(World& world, Instance& self, Instance& touched);
};

constexpr std::array<TriggerRow, 16> TABLA_TRIGGERS{{
    {kModePortals, change_vehicle},
    {kHazards, die},
    {O_ENE_EXTRA, die},
    {kBlocks, land_or_die},
    {O_PISO_31, land_or_die},
    {kFloorStyles, set_floor_style},
    {O_TELEPORT_ENTRA, enter_teleport},
    {kSpeedPortals, set_speed},
    {kRings, consume_ring},
    {kOrbs, tap_orb},
    {kThemes, set_theme},
    {kPads, hit_pad},
    {kDuals, change_vehicle_count},
    {kFixedRotations, set_rotation},
    {kContinuousRotations, start_rotation},
    {O_ROTA_FIJA, stop_rotation},
}};

}  // namespace

void answer_triggers(Kind& vehicle) {
  for (const TriggerRow& row : TABLA_TRIGGERS) answer(vehicle, row.touched, row.response);
}

void answer_ground(Kind& vehicle, const PairHandler& handler) {
  answer(vehicle, kBlocks, handler);
  answer(vehicle, O_PISO_31, handler);
}

void restart_glow(World& world) {
  world.each(O_BRILLO, [](Instance& glow) { glow.play(sprite::S_RESPLANDOR_XD); });
}

void leave_particle(World& world, const Instance& at) {
  world.create(O_PARTICULA_ELLIPSE, at.position);
}

void die(World& world, Instance& self, Instance&) {
  SECUENCIA_MUERTE(world, self);
}

void land_or_die(World& world, Instance& self, Instance&) {
  land_within(world, self, kLandingReach);
}

// Under a held gravity a touch does nothing. Otherwise the speed along gravity decides: under
// gravity up, speed.y = -12 gives -12 * -1 = 12 and a landing, while speed.y = 5 gives -5 and
// death. A speed of exactly 0 also kills, which is why a resting vehicle needs its pull to stay
// on.
void land_within(World& world, Instance& self, double reach) {
  const std::optional<double> side = gravity_side(world);
  if (!side) return;
  if (self.speed.y * gravity_sign(world) <= 0) return SECUENCIA_MUERTE(world, self);
  move_to_contact(world, self, *side, *side == kDown ? reach : kNoLimit);
  self.speed.y = 0;
}

void change_quietly(World& world, Instance& self, Instance& portal) {
  const KindId successor = vehicle_behind(portal.kind).kind;
  // The successor starts with no speed, so a fall or climb does not carry through the portal.
  world.create_moving(successor, successor == P_VORBA ? kVorbaStart : self.position, kRight, 0);
  world.destroy(self);
  world.destroy(portal);
}

// The holding orb works in any gravity state. The others need a gravity side; under a held gravity
// they return early, with no particle and no marker, so the orb is not spent.
void fire_orb(World& world, Instance& self, Instance& orb) {
  if (orb.kind == ORBE_GRAV_02) {
    world[global::grav] = kGravityHeld;
  } else if (gravity_side(world)) {
    push(world, self, kOrbPushes[kOrbs.place_of(orb.kind)]);
  } else {
    return;
  }
  leave_particle(world, orb);
  // The marker removes the orb in the next frame, before a vehicle can fire it again.
  world.create(ORBE_BLANCO, orb.position);
  world.each(O_BRILLO, [](Instance& glow) { glow.sprite = sprite::S_RESPLANDOR_XD; });
}

// The pad's new look, glow and particle appear even under a held gravity; only the push is left
// out. For the first pad under gravity up, speed.y becomes -50 * -1 = 50, which is downward.
void spring_from_pad(World& world, Instance& self, Instance& pad) {
  pad.play(sprite::B_PATH);
  celebrate(world, pad);
  if (gravity_side(world)) push(world, self, kPadPushes[kPads.place_of(pad.kind)]);
}

// Writes the global without asking for a gravity side, so a gravity portal also ends a hold.
void apply_ring(World& world, Instance&, Instance& ring) {
  celebrate(world, ring);
  const auto [global, value] = kRingSettings[kRings.place_of(ring.kind)];
  world[global] = value;
}

void pass_ring(World& world, Instance& self, Instance& ring) {
  ring.play(sprite::B_PORTAL);
  apply_ring(world, self, ring);
}

void consume_ring(World& world, Instance& self, Instance& ring) {
  world.create(ORBE_AMARILLO, ring.position);
  // apply_ring still reads the kind and position of the ring after this, so a destroyed instance
  // has to stay readable until the handler returns.
  world.destroy(ring);
  apply_ring(world, self, ring);
}

void set_theme_quietly(World& world, Instance&, Instance& trigger) {
  world[global::tema] = kThemes.place_of(trigger.kind);
}

void teleport_as(World& world, Instance& self, const Instance& entrance, KindId form) {
  leave_particle(world, entrance);
  // The form appears where the vehicle is, while the particle marks the entrance.
  world.create(form, self.position);
  world.destroy(self);
}

void take_zone_size(World& world, Instance& self, Instance&) {
  size_by(TABLA_SCALA.zone)(world, self);
}

}  // namespace brinco::game
