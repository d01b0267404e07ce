// Trails, flashes, particles and the screen glow. They take no part in play.

#include "game/common/depths.hpp"
#include "game/common/level_object.hpp"
#include "game/common/measures.hpp"
#include "game/common/sprites.hpp"
#include "game/world/world.hpp"

namespace brinco::game {
namespace {

constexpr double kMoteScale = 0.4;
constexpr double kGlowScale = 2;
constexpr int kLowDetailTheme = 5;
// The highest style that take_floor_style accepts for the blocks.
constexpr int kLowDetailFloorStyle = 5;

void remove_in_low_detail(World& world, Instance& self) {
  remove_if_set(global::low)(world, self);
}

/// An effect plays its animation once, and in low detail not at all.
Kind& define_effect(KindBook& kinds, KindId id, int depth) {
  Kind& effect = kinds.define(id);
  effect.depth = depth;
  // A kind that assigns its own create replaces this handler, so the trail, the particle and the
  // mote each name remove_in_low_detail again in their chains.
  effect.create = remove_in_low_detail;
  effect.animation_end = destroy_self;
  return effect;
}

// Picks a point across the view's width and the current room's full height, so it needs a room to
// be current.
void scatter(World& world, Instance& self) {
  Random& random = world.state().random;
  const double room_height = world.content().rooms[world.state().room.value()].size.y;
  self.position = {random.uniform(0, kLevelView.x), random.uniform(0, room_height)};
}

void spawn_mote(World& world, Instance&) {
  // This position is only provisional: scatter, last in the mote's create chain, overwrites it.
  world.create(ok, {kLevelView.x, 0});
}

void define_motes(KindBook& kinds) {
  Kind& mote = define_effect(kinds, ok, depth::kMote);
  make_level_object(
      mote, {.depth = depth::kMote, .tinted = true, .kept = true, .removed_by = global::low});
  mote.create = in_order(remove_in_low_detail, scale_to(kMoteScale), scatter);

  Kind& controller = kinds.define(O_CONTROL_PARTICULAS);
  // Motes come one at a time, and the length of the controller's animation sets the pace.
  controller.animation_end = spawn_mote;
  controller.room_start = [](World& world, Instance& self) {
    // The spawn after this branch runs in low detail too; the mote's own create chain then removes
    // it.
    if (world[global::low] == 1) {
      world[global::tema] = kLowDetailTheme;
      world[global::pisos] = kLowDetailFloorStyle;
      world.destroy(self);
    }
    spawn_mote(world, self);
  };
}

void define_glow(Kind& glow) {
  glow.depth = depth::kScreenGlow;
  glow.upright = true;
  glow.create = [](World&, Instance& self) {
    self.resize(kGlowScale);
    self.position = {};
  };
  // Whatever animation is put on the glow, its end brings back the sprite that the kind starts
  // with.
  glow.animation_end = [](World&, Instance& self) { self.play(sprite::XDDDD); };
}

}  // namespace

void define_effects(KindBook& kinds) {
  Kind& trail = define_effect(kinds, ESTELA_WAVE, depth::kTrail);
  make_level_object(trail, {.depth = depth::kTrail, .tinted = true, .removed_by = global::low});
  // Assigned after make_level_object, so this chain is the one that stands.
  trail.create = in_order(size_by(TABLA_SCALA.trail), remove_in_low_detail, tint);

  Kind& particle = define_effect(kinds, O_PARTICULA_ELLIPSE, depth::kTrail);
  particle.create = in_order(remove_in_low_detail, tint);
  particle.step = scroll;
  // Tinting again after each step lets a particle already in flight take up a changed tint.
  particle.end_step = tint;

  define_effect(kinds, RAYO, depth::kTrail);
  define_effect(kinds, S_RASTRO_ARA_A, depth::kTrail).step = scroll;
  define_motes(kinds);
  define_glow(kinds.define(O_BRILLO, sprite::XDDDD));
}

}  // namespace brinco::game
