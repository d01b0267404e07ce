// What vehicles stand on: the ten blocks and the floor.

#include "game/common/depths.hpp"
#include "game/common/level_object.hpp"
#include "game/common/measures.hpp"
#include "game/common/sprites.hpp"
#include "game/world/world.hpp"

namespace brinco::game {
namespace {

constexpr int kStyleCount = 5;
constexpr int kPiecesPerStyle = 10;

// Measured from the strip's origin: with the origin at kFloorOriginY, the top edge lies exactly at
// kFloorTop.
constexpr Box kStripShape{0, kFloorTop - kFloorOriginY, 2400, 0};
constexpr Vec2 kNextStrip{900, kFloorOriginY};

// Relies on the sprites after SP lying style by style, ten to a style, in the order of kBlocks.
// Place 2 in style 3 gives (3 - 1) * 10 + 2, which is offset 22.
SpriteId block_sprite(KindId block, int style) {
  return offset(sprite::SP, (style - 1) * kPiecesPerStyle + kBlocks.place_of(block));
}

// Runs when the block's animation ends, so a new style shows only then. A value outside 1 to 5
// leaves the block as it looks.
void take_floor_style(World& world, Instance& self) {
  const int style = world[global::pisos];
  if (style >= 1 && style <= kStyleCount) self.play(block_sprite(self.kind, style));
}

// Puts back the vertical speed after scroll, so a block that moves up or down keeps doing so while
// it scrolls.
void scroll_sideways_only(World& world, Instance& self) {
  const double vertical_speed = self.speed.y;
  scroll(world, self);
  self.speed.y = vertical_speed;
}

void define_blocks(KindBook& kinds) {
  for (const KindId id : kBlocks) {
    Kind& block = kinds.define(id, block_sprite(id, 1));
    make_level_object(block, {.depth = depth::kBlock, .tinted = true, .kept = id == OP_01});
    block.solid = true;
    block.animation_end = take_floor_style;
  }
  kinds[OP_04].step = scroll_sideways_only;
}

// Must follow scroll in the step, to read this frame's speed. A strip moving at -10 gives the
// backdrop a speed of 10.
void carry_backdrop(World& world, Instance& self) {
  world.state().backdrop.speed = -self.speed.x;
}

/// The pattern is laid by the ground's travel and not from the strip's own end, so that strips
/// which overlap show the same thing.
void draw_strip(Canvas& canvas, const World& world, const Instance& self) {
  const Backdrop& ground = world.state().backdrop;
  const Box strip = world.box_of(self);
  Stamp tile = canvas.stamp_of(self);
  tile.sprite = sprite::FLOOR_TILE;
  tile.picture = 0;
  tile.to.position = {-ground.travelled, strip.top};
  // One frame's travel back: with 900 travelled at speed 10, the tile goes from -890 to -900.
  tile.from.position = {ground.speed - ground.travelled, strip.top};
  canvas.add_repeated(tile, strip.left, strip.right);
}

void define_floor(Kind& strip) {
  make_level_object(strip, {.depth = depth::kFloor, .tinted = true});
  strip.shape = Shape::box(kStripShape);
  strip.solid = true;
  strip.create = in_order(scroll, tint);
  strip.step = in_order(scroll, carry_backdrop);
  // Each strip that leaves the room brings in the next, which keeps the floor going.
  strip.outside_room = [](World& world, Instance&) { world.create(O_PISO_31, kNextStrip); };
  strip.draw = draw_strip;
}

}  // namespace

void define_ground(KindBook& kinds) {
  define_blocks(kinds);
  define_floor(kinds.define_bare(O_PISO_31));
}

}  // namespace brinco::game
