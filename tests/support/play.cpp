/*
 * Carries out the helpers of Play, a player for tests that starts in the empty room. They place
 * things, look up instances by kind, and press keys while running frames.
 */
#include "support/play.hpp"

namespace brinco::game {

const Content& test_content() {
  // Loaded at the first call and shared by all later ones.
  static const Content kContent = replay::load_content_with_empty_room(BRINCO_ASSET_DIR);
  return kContent;
}

std::string name_of(KindId kind) {
  return test_content().kinds[kind].name;
}

Play::Play(const Content& content, Storage* storage) : Player(content, storage) {
  enter_empty_room();
}

void Play::lay_floor() {
  for (const double x : kFloorStripXs) place(O_PISO_31, {x, kFloorOriginY});
}

void Play::lay_blocks(Vec2 first, int count, KindId block) {
  for (int i = 0; i < count; ++i) place(block, first + Vec2{i * kCellSide, 0});
}

Instance& Play::the(KindId kind) {
  Instance* oldest = nullptr;
  // Keeps the first instance visited, so it relies on each() going from oldest to newest.
  world().each(kind, [&](Instance& instance) { oldest = oldest ? oldest : &instance; });
  if (!oldest) throw std::runtime_error("there is no " + world().content().kinds[kind].name);
  return *oldest;
}

int Play::count(KindId kind) {
  int count = 0;
  world().each(kind, [&](const Instance&) { ++count; });
  return count;
}

std::string Play::sprite_of(KindId kind) {
  return test_content().sprites[the(kind).sprite.value()].name;
}

std::string Play::room_name() const {
  return world().content().rooms[world().state().room.value()].name;
}

void Play::tap() {
  down();
  tick();
  // No frame runs after this, so the game sees the release only in the next one.
  up();
}

void Play::type(Key which) {
  key(which);
  tick(2);
}

int Play::run_until(const std::function<bool()>& done, int limit) {
  // The condition is tested before the first frame, so 0 means that it held already. With a limit
  // of 2 it is tested after 0, 1 and 2 frames.
  for (int frames = 0; frames <= limit; ++frames) {
    if (done()) return frames;
    tick();
  }
  throw std::runtime_error("it did not happen in " + std::to_string(limit) + " frames");
}

}  // namespace brinco::game
