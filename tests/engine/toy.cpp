/*
 * Builds the toy game's content from the kinds and layouts of the test, and runs a session on it;
 * the order of adding must match the ids in the header.
 */
#include "engine/toy.hpp"

namespace brinco::engine {
namespace {

Sprite square(const std::string& name, int pictures) {
  constexpr Box kBox{-5, -5, 5, 5};
  return {.name = name,
          .bounds = kBox,
          .shape = Shape::box(kBox),
          .pictures = pictures,
          .artwork = {.texture = name}};
}

}  // namespace

Content Toy::assemble() const {
  Content made;
  made.sprites.add(square("SQUARE", 1));
  made.sprites.add(square("BLINKER", 3));
  made.sounds.add({"BEEP", 3});
  made.globals.add({"score", 0});
  made.texts.add({"motto"});
  made.ellipse_sprite = kBlinker;
  for (const Kind& kind : {a, b, c, wall}) made.kinds.add(kind);
  for (const char* name : {"FIRST", "SECOND", "THIRD"}) {
    // size() is still the number of rooms before this one, so the layouts are taken as 0, 1, 2.
    made.rooms.add({name, {200, 100}, {100, 100}, {}, layouts[made.rooms.size()]});
  }
  order_collisions(made);
  return made;
}

void Toy::start(Storage* storage) {
  content = assemble();
  session.emplace(content, storage);
  session->start();
}

void Toy::tick(int frames) {
  for (int i = 0; i < frames; ++i) session->tick(input);
}

}  // namespace brinco::engine
