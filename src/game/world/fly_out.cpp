// Whatever vehicle ends a level flies off as the ball.

#include "game/common/ads.hpp"
#include "game/common/depths.hpp"
#include "game/common/sounds.hpp"
#include "game/common/vehicle_table.hpp"
#include "game/world/world.hpp"

namespace brinco::game {
namespace {

constexpr Vec2 kGoal{2500, 250};
constexpr double kStep = 17;
/// It shows the ball at twice its playing size. With a shape as large it would start inside the
/// floor and never take a step, so it has that of the smallest vehicle.
constexpr Box kShape{-12, -12, 12, 12};

}  // namespace

void define_fly_out(KindBook& kinds) {
  Kind& fly_out = kinds.define(O_PLAYER_FINAL, sprite::S_BALL);
  fly_out.shape = Shape::box(kShape);
  fly_out.depth = depth::kVehicle;
  fly_out.create = [](World& world, Instance& self) {
    load_interstitial(world);
    if (const auto skin = chosen_skin(world, vehicle_row(P_BALL), sprite::S_BALL)) self.play(*skin);
  };
  fly_out.begin_step = [](World& world, Instance&) { world.sounds().stop(sound::DEADTH); };
  fly_out.step = [](World& world, Instance& self) { step_toward(world, self, kGoal, kStep); };
}

}  // namespace brinco::game
