// P_ROBOT, the robot, and P_VUELA, its flying form: it takes off from a surface while the button
// is held, and flies until the release. Both are one instance that changes kind, so its speed and
// its pull carry over and no create or destroy handler runs.

#include "game/vehicles/core/vehicle.hpp"
#include "game/vehicles/vehicles.hpp"

namespace brinco::game {
namespace {

constexpr double kPull = 4.2;
/// The pull goes on acting against this, so a flight climbs 15.8 px a frame.
constexpr double kFlightSpeed = 20;

void take_off(World& world, Instance& self) {
  if (stands_on_surface(world, self)) self.kind = P_VUELA;
}

void cut_thrust(World&, Instance& self) {
  self.kind = P_ROBOT;
}

void fly(World& world, Instance& self) {
  if (gravity_side(world)) self.speed.y = -kFlightSpeed * gravity_sign(world);
}

void wear_flying_skin(World& world, Instance& self) {
  static constexpr std::array kFamilies{sprite::S_ROBOT_VUELA, sprite::S_ANTIROBOT_VUELA};
  const SpriteId* family = row_of(kFamilies, world[global::grav]);
  if (!family) return;
  if (const auto skin = chosen_skin(world, vehicle_row(self.kind), *family)) self.animate(*skin);
}

Kind& define_form(KindBook& kinds, KindId id, const Handler& wear) {
  Kind& form = VEHICULO_BASE(kinds, id);
  form.create = in_order(drop_fast_trail, take_usual_size, wear);
  form.end_step = in_order(drop_fast_trail, wear);
  return form;
}

}  // namespace

void define_robot(KindBook& kinds) {
  Kind& walking = define_form(kinds, P_ROBOT, wear_skin_upright_when_held);
  walking.held = take_off;
  walking.step = fall_with(kPull);
  walking.destroy = leave_backdrop_and_flash;

  Kind& flying = define_form(kinds, P_VUELA, wear_flying_skin);
  flying.sprite = sprite::S_ROBOT_VUELA;
  flying.released = cut_thrust;
  flying.step = fly;
}

}  // namespace brinco::game
