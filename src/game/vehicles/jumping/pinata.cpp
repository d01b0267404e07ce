// P_BOMB, the piñata: holding the button charges it, and the release jumps the higher for it.
// Charged too long, it bursts. All piñatas share one charge.

#include "game/vehicles/core/triggers.hpp"
#include "game/vehicles/core/vehicle.hpp"
#include "game/vehicles/vehicles.hpp"

namespace brinco::game {
namespace {

constexpr double kPull = 3.5;
constexpr int kChargePerFrame = 2;

constexpr Colour kRed = 0x0000FF;
constexpr Colour kDeepRed = 0x000040;

struct Band {
  int top_charge;
  Colour colour;
  double jump_speed;
};

/// The jumps are 61.5, 114 and 237 px high.
constexpr std::array<Band, 3> kBands{{{29, kWhite, 22.5}, {59, kRed, 30}, {90, kDeepRed, 42.5}}};

/// Null when it is overcharged.
const Band* charge_band(const World& world) {
  for (const Band& band : kBands) {
    if (world[global::bomb] <= band.top_charge) return &band;
  }
  return nullptr;
}

void burst_if_overcharged(World& world, Instance& self) {
  if (!charge_band(world)) SECUENCIA_MUERTE(world, self);
}

void charge(World& world, Instance&) {
  world[global::bomb] += kChargePerFrame;
}

/// In the air the charge stays, and the next hold adds to it.
void jump(World& world, Instance& self) {
  // While an orb holds the gravity, the piñata keeps the pull that it had.
  const double side = gravity_side(world).value_or(self.gravity_direction);
  const Band* band = charge_band(world);
  if (!band || !PRUEBA_SUELO(world, self, side)) return;
  self.speed.y = -band->jump_speed * heading(side).y;
  world[global::bomb] = 0;
}

void show_charge(World& world, Instance& self) {
  if (const Band* band = charge_band(world)) self.blend = band->colour;
}

void leave_flash_and_lose_charge(World& world, Instance& self, Instance& partner) {
  leave_flash_and_backdrop(world, self, partner);
  world[global::bomb] = 0;
}

}  // namespace

void define_pinata(KindBook& kinds) {
  Kind& pinata = VEHICULO_BASE(kinds, P_BOMB);
  pinata.create = in_order(drop_slow_trail, wear_skin);
  pinata.begin_step = burst_if_overcharged;
  pinata.held = charge;
  pinata.released = jump;
  pinata.step = fall_with(kPull);
  pinata.end_step = in_order(drop_fast_trail, show_charge);
  pinata.destroy = leave_flash_and_lose_charge;

  answer(pinata, OT_SCALA_APLICA, take_zone_size);
}

}  // namespace brinco::game
