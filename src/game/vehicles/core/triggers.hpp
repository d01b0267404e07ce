#pragma once

#include "game/common/kind_book.hpp"

// What a vehicle does when it touches a level object.
namespace brinco::game {

/// A landing reach that closes any gap.
inline constexpr double kNoLimit = 0;

/// Gives a vehicle every row of TABLA_TRIGGERS but that of the size zone, which only some have.
void answer_triggers(Kind& vehicle);
/// Makes a vehicle answer the blocks and the floor with `handler`.
void answer_ground(Kind& vehicle, const PairHandler& handler);

// Rows, and parts of rows, from which vehicles make their departures.

void restart_glow(World& world);
void leave_particle(World& world, const Instance& at);

void die(World& world, Instance& self, Instance& touched);
/// Lands a vehicle that moves toward its gravity side, and kills any other.
void land_or_die(World& world, Instance& self, Instance& ground);
/// The same, closing at most `reach` pixels of the gap under gravity down.
void land_within(World& world, Instance& self, double reach);
/// Puts the portal's vehicle in the place of this one, with no glow and no particle.
void change_quietly(World& world, Instance& self, Instance& portal);
/// Fires an orb, whether or not the button has just gone down.
void fire_orb(World& world, Instance& self, Instance& orb);
/// Takes a pad's push, but leaves the pad standing.
void spring_from_pad(World& world, Instance& self, Instance& pad);
/// Takes a size or gravity portal's effect, and leaves the portal as it is.
void apply_ring(World& world, Instance& self, Instance& ring);
/// The same, but the portal takes its touched look.
void pass_ring(World& world, Instance& self, Instance& ring);
/// The same, but the portal is used up.
void consume_ring(World& world, Instance& self, Instance& ring);
/// Takes a theme, with no glow.
void set_theme_quietly(World& world, Instance& self, Instance& trigger);
/// Leaves `form` in the vehicle's place, to wait for the teleport's exit.
void teleport_as(World& world, Instance& self, const Instance& entrance, KindId form);
/// The row for OT_SCALA_APLICA, which only some vehicles have.
void take_zone_size(World& world, Instance& self, Instance& zone);

}  // namespace brinco::game
