// The intro banner, the backdrop and the sign.

#include "game/common/depths.hpp"
#include "game/common/level_object.hpp"
#include "game/common/sprites.hpp"
#include "game/state/state.hpp"

namespace brinco::game {
namespace {

constexpr Vec2 kIntroPosition{550, 450};
constexpr Vec2 kIntroScale{2.5, 0.5};
constexpr double kIntroFadeFrames = 8;

constexpr Vec2 kBackdropScale{40, 60};
constexpr BackgroundId kPlainBackground{0};

/// Its animation is one picture that fades in and out.
void draw_intro(Canvas& canvas, const World& world, const Instance& self) {
  if (!self.sprite) return;
  const int frames_left = world.content().sprites[*self.sprite].frames() - self.frame;
  Stamp stamp = canvas.stamp_of(self);
  // The smaller distance to either end sets the opacity. With 20 frames, frame 0 gives 1/8, frame
  // 7 reaches 1, and frame 19 falls back to 1/8.
  stamp.opacity = std::clamp(std::min(self.frame + 1, frames_left) / kIntroFadeFrames, 0.0, 1.0);
  canvas.add(stamp);
}

void define_intro(Kind& intro) {
  intro.depth = depth::kBanner;
  intro.room_start = [](World&, Instance& self) {
    self.position = kIntroPosition;
    self.resize(kIntroScale);
  };
  intro.animation_end = destroy_self;
  intro.draw = draw_intro;
}

void follow_view(World& world, Instance& self) {
  self.position = world.view().position;
}

void define_backdrop(Kind& backdrop) {
  // The position is copied from the view again in every step, so the backdrop stays with a view
  // that moves.
  backdrop.create = follow_view;
  backdrop.step = follow_view;
  backdrop.room_start = [](World& world, Instance& self) {
    follow_view(world, self);
    self.resize(kBackdropScale);
    // Any value of low but 0 replaces the background in the world's state, which sprites_needed
    // reads too.
    if (world[global::low] != 0) world.state().backdrop.background = kPlainBackground;
  };
}

void define_sign(Kind& sign) {
  make_level_object(sign, {.depth = depth::kSign, .kept = true});
  sign.create = [](World& world, Instance& self) {
    // The setting is itself the frame number. A value that is no flag leaves the frame alone.
    // sprites_needed lists the sign with its current frame only, so a later change of frame would
    // need a change there.
    if (is_flag(world[global::idioma])) self.hold_frame(world[global::idioma]);
  };
}

}  // namespace

void define_level_dressing(KindBook& kinds) {
  define_intro(kinds.define(O_ENTRADA_LEVEL));
  define_backdrop(kinds.define(O_TEMA));
  define_sign(kinds.define(object667, sprite::sprite716));
}

}  // namespace brinco::game
