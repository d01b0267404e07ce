// P_VORBA, the skull: stays in its place, and nothing that it touches can hurt it. Its stretches
// are played on the tap targets.

#include "game/common/measures.hpp"
#include "game/vehicles/steered/pinned.hpp"
#include "game/vehicles/vehicles.hpp"

namespace brinco::game {
namespace {

constexpr Vec2 kPin{kVehicleX, 250};

}  // namespace

void define_skull(KindBook& kinds) {
  Kind& skull = define_pinned_vehicle(kinds, P_VORBA, kPin);
  skull.create = restart_skin;
  skull.animation_end = restart_skin;

  ignore(skull, kHazards);
  ignore(skull, O_ENE_EXTRA);
}

}  // namespace brinco::game
