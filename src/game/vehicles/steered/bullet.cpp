// What the eye fires, and the stop that ends a bullet's flight at the edge of the view.

#include "game/common/measures.hpp"
#include "game/vehicles/vehicles.hpp"

namespace brinco::game {
namespace {

constexpr Vec2 kStopPosition{859, 0};

}  // namespace

void define_bullet(KindBook& kinds) {
  Kind& stop = kinds.define_bare(MATA_BALA_P03);
  stop.shape = Shape::box(kWholeHeight);
  stop.step = [](World&, Instance& self) { self.position = kStopPosition; };
}

}  // namespace brinco::game
