#pragma once

#include "game/common/level_object.hpp"
#include "game/common/vehicle_table.hpp"

// What the vehicles share. A vehicle's file starts from VEHICULO_BASE and names its differences.
namespace brinco::game {

/// Defines a vehicle that drops a trail, takes the usual size and its skin when it is created,
/// takes its size in every begin step, drops a trail in every end step, leaves a flash and a
/// backdrop when it is destroyed, and answers touches by TABLA_TRIGGERS. It has no input or
/// gravity.
Kind& VEHICULO_BASE(KindBook& kinds, KindId id);

// The steps that handlers are made of.

/// A trail puff that starts at 2 pixels a frame, and one that starts at 18.
void drop_slow_trail(World& world, Instance& self);
void drop_fast_trail(World& world, Instance& self);

void take_usual_size(World& world, Instance& self);

/// Shows the chosen skin in the family for the gravity state, going on from the current frame.
void wear_skin(World& world, Instance& self);
/// The same from its first frame.
void restart_skin(World& world, Instance& self);
/// As wear_skin, but while an orb holds the gravity it shows the family for gravity down.
void wear_skin_upright_when_held(World& world, Instance& self);

void leave_backdrop(World& world, const Instance& at);

/// Destroy handlers.
void leave_flash(World& world, Instance& self, Instance& partner);
void leave_flash_and_backdrop(World& world, Instance& self, Instance& partner);
/// The same effects the other way round, as some vehicles leave them.
void leave_backdrop_and_flash(World& world, Instance& self, Instance& partner);

/// Ends the attempt at the instance's place, and destroys the instance.
void SECUENCIA_MUERTE(World& world, Instance& self);

// Gravity.

/// kDown or kUp; none while an orb holds the gravity.
std::optional<double> gravity_side(const World& world);

/// +1 under gravity down and -1 under gravity up: what turns a speed toward the gravity side into
/// a vertical speed. 0 while an orb holds the gravity.
double gravity_sign(const World& world);

/// Swaps gravity down and up; a held gravity stays held.
void flip_gravity(World& world);
/// Lets go of the holding orb, always to gravity down.
void release_held_gravity(World& world, Instance& self);

/// Whether a solid lies one pixel toward `side`.
bool PRUEBA_SUELO(const World& world, const Instance& self, double side);
/// The same toward the gravity side; never while an orb holds the gravity.
bool stands_on_surface(const World& world, const Instance& self);

/// A handler that pulls toward the gravity side while the way is free. On a surface the pull stays
/// on, and the landing row stops the vehicle again in every frame.
inline auto fall_with(double pull) {
  return [pull](World& world, Instance& self) {
    const std::optional<double> side = gravity_side(world);
    if (side && !PRUEBA_SUELO(world, self, *side)) self.set_gravity(*side, pull);
  };
}

/// A handler that pulls downward whatever the gravity state, and not at all on a surface.
inline auto fall_downward_with(double pull) {
  return [pull](World& world, Instance& self) {
    self.set_gravity(kDown, PRUEBA_SUELO(world, self, kDown) ? 0 : pull);
  };
}

}  // namespace brinco::game
