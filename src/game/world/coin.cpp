/*
 * Defines the coin, which a vehicle or a bullet can collect: both ways lead through collect, which
 * counts it and destroys it.
 */
#include "game/common/depths.hpp"
#include "game/common/level_object.hpp"
#include "game/world/world.hpp"

namespace brinco::game {
namespace {

// Blue is the high byte and red the low one, so full green and red make yellow.
constexpr Colour kYellow = 0x00FFFF;

void collect(World& world, Instance& coin, Instance&) {
  ++world[global::coinsxd];
  world.destroy(coin);
}

}  // namespace

void define_coin(KindBook& kinds) {
  Kind& coin = make_level_object(kinds.define(MONEDA_EXTRA), {.depth = depth::kItem, .kept = true});
  answer(coin, kVehicles, collect);
  // The bullet isn't destroyed here, so one shot can take several coins.
  answer(coin, P_BALL_P03, [](World& world, Instance& self, Instance& bullet) {
    world.show_ellipse(self.position, EllipseSize::kLarge, kYellow);
    collect(world, self, bullet);
  });
  coin.destroy = [](World& world, Instance& self, Instance&) {
    world.create(O_PARTICULA_ELLIPSE, self.position);
  };
}

}  // namespace brinco::game
