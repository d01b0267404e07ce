#include "game/vehicles/steered/pinned.hpp"

#include "game/vehicles/core/triggers.hpp"

namespace brinco::game {

Kind& define_pinned_vehicle(KindBook& kinds, KindId id, Vec2 pin) {
  Kind& vehicle = VEHICULO_BASE(kinds, id);
  vehicle.create = nullptr;
  vehicle.begin_step = nullptr;
  // Speed is left alone, so an orb's push keeps the vehicle that far from its pin.
  vehicle.step = [pin](World& world, Instance& self) { self.jump_to(world.view().position + pin); };
  vehicle.end_step = nullptr;
  vehicle.destroy = leave_flash;

  answer(vehicle, OT_SCALA_APLICA, take_zone_size);
  ignore(vehicle, kBlocks);
  ignore(vehicle, O_PISO_31);
  ignore(vehicle, kPads);
  return vehicle;
}

}  // namespace brinco::game
