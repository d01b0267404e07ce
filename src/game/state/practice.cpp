/*
 * Runs practice mode, in which a death goes back to a checkpoint instead of restarting the room.
 * The controller saves a checkpoint when it is created, on the Z key and when it touches an
 * O_DIAMANTE_XD; the end of the death animation restores it. In every step it also puts the
 * practice rules back in force.
 */
#include "game/common/depths.hpp"
#include "game/common/level_object.hpp"
#include "game/common/measures.hpp"
#include "game/common/saves.hpp"
#include "game/common/sounds.hpp"
#include "game/common/sprites.hpp"
#include "game/state/state.hpp"

namespace brinco::game {
namespace {

/// Diamonds are taken here, just ahead of the vehicle and whatever its height.
constexpr Vec2 kControllerPosition{300, 0};

bool practising(const World& world) {
  return world[global::practicaxd] == kPracticeRun;
}

/// Runs in every frame, because a restore or a music controller may bring any of it back.
void keep_to_practice_rules(World& world) {
  stop_menu_songs(world);
  stop_level_songs(world);
  stop_sounds(world, {sound::INTROXD, sound::DEADTH});
  world.each(O_FINAL_LEVEL_01, [&](Instance& end) {
    // The practice end takes the place of the level end, so arriving pays kPracticeCoins and marks
    // no level as completed.
    world.create(O_FINAL_PRACTICA, end.position);
    world.destroy(end);
  });
  world.destroy_all(MONEDA_EXTRA);
  // This runs in every frame, so without the is_playing check a new loop would be started each
  // time.
  if (world[global::audio] == kSoundOn && !world.sounds().is_playing(sound::PRACTICA_XD)) {
    world.sounds().loop(sound::PRACTICA_XD);
  }
}

/// A checkpoint that held a death would repeat it for ever.
bool may_take_checkpoint(const World& world) {
  return practising(world) && !world.exists(P_MUERTE);
}

void take_checkpoint(World& world) {
  world.state().instances.each([&](const Instance& instance) {
    // Each vehicle leaves a diamond where it stands, before the save is asked for, so the mark is
    // part of the checkpoint and comes back with it.
    if (kVehicles.contains(instance.kind)) world.create(O_DIAMANTE_PRACTICA, instance.position);
  });
  world.save(TABLA_SAVES.checkpoint);
}

void define_controller(Kind& controller) {
  controller.shape = Shape::box(kWholeHeight);
  controller.create = [](World& world, Instance& self) {
    if (is_flag(world[global::practicaxd])) self.position = kControllerPosition;
    if (!practising(world)) return;
    // This first checkpoint gives a death something to restore before the player has taken one.
    world.save(TABLA_SAVES.checkpoint);
    keep_to_practice_rules(world);
  };
  controller.step = [](World& world, Instance&) {
    if (practising(world)) keep_to_practice_rules(world);
  };
  controller.key_pressed[Key::kZ] = [](World& world, Instance&) {
    if (may_take_checkpoint(world)) take_checkpoint(world);
  };
  controller.touch[O_DIAMANTE_XD] = [](World& world, Instance&, Instance& diamond) {
    if (!may_take_checkpoint(world)) return;
    // The diamond goes before the save; a checkpoint that still held it would offer it again after
    // every restore.
    world.destroy(diamond);
    take_checkpoint(world);
  };
}

void show_only_in_practice(World& world, Instance& self) {
  if (!is_flag(world[global::practicaxd])) return;
  self.play(practising(world) ? sprite::sprite713 : sprite::S_ROBOT_START);
}

void define_diamond(Kind& diamond, const Handler& look) {
  make_level_object(diamond, {.depth = depth::kItem, .kept = true});
  diamond.create = look;
  // The look is applied again at the start of every step, so an O_DIAMANTE_XD follows the mode if
  // practicaxd changes after it was created.
  diamond.begin_step = look;
}

}  // namespace

void define_practice(KindBook& kinds) {
  define_controller(kinds.define(O_PRACTICA_SISTEM, sprite::S_ROBOT_START));
  define_diamond(kinds.define(O_DIAMANTE_XD, sprite::sprite713),
                 in_order(size_by(TABLA_SCALA.usual), show_only_in_practice));
  define_diamond(kinds.define(O_DIAMANTE_PRACTICA), size_by(TABLA_SCALA.usual));
}

}  // namespace brinco::game
