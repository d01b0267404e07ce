#pragma once

#include <array>
#include <optional>

#include "engine/ids.hpp"
#include "engine/shape.hpp"

namespace brinco::engine {

struct Pose {
  Vec2 position;
  double angle = 0;
};

/// One object in a room. Handlers change it by plain assignment.
struct Instance {
  KindId kind{};
  /// A destroyed instance runs no more handlers, but stays readable for the rest of the frame.
  bool alive = true;
  /// Whether it lay wholly outside the room after the last motion.
  bool outside = false;
  /// Made between two frames, so its first picture has yet to be shown.
  bool unseen = false;
  /// Whether drawing may slide it from `last_pose` to where it stands.
  bool slides = false;
  /// Destroyed on leaving the room in this frame, and drawn once more so that it slides out.
  bool departing = false;

  /// An animated instance shows its sprite's next frame in every frame.
  bool animated = true;
  std::optional<SpriteId> sprite;
  int frame = 0;
  Colour blend = kWhite;
  /// Frames until the alarm handler runs; 0 while the alarm is off.
  int alarm = 0;

  Vec2 position;
  /// Pixels a frame.
  Vec2 speed;
  double angle = 0;
  /// Added to the speed in every frame, toward `gravity_direction`.
  double gravity = 0;
  Vec2 scale{1, 1};
  /// Where it stood before this frame's motion: where a solid puts it back.
  Vec2 before_motion;
  Pose last_pose;

  double gravity_direction = kDown;
  /// The kind's own variables.
  std::array<double, 3> variables{};

  Transform transform() const { return {position, scale, angle}; }
  Pose pose() const { return {position, angle}; }

  void set_motion(double direction, double pixels) { speed = heading(direction) * pixels; }

  void set_gravity(double direction, double pull) {
    gravity_direction = direction;
    gravity = pull;
  }

  /// One frame's motion.
  void move() {
    if (gravity != 0) speed += heading(gravity_direction) * gravity;
    before_motion = position;
    position += speed;
  }

  /// Also sets it upright.
  void resize(Vec2 factors) {
    scale = factors;
    angle = 0;
  }
  void resize(double factor) { resize({factor, factor}); }

  /// Moves without being seen to slide.
  void jump_to(Vec2 place) {
    slides = slides && place == position;
    position = place;
  }

  /// Shows a sprite, going on from the current frame.
  void animate(SpriteId look) {
    sprite = look;
    animated = true;
  }

  /// Shows a sprite from its first frame.
  void play(SpriteId look) {
    animate(look);
    frame = 0;
  }

  /// Holds one frame of the current sprite.
  void hold_frame(int still) {
    frame = still;
    animated = false;
  }

  /// Holds one frame of a sprite.
  void show_still(SpriteId look, int still) {
    sprite = look;
    hold_frame(still);
  }
};

}  // namespace brinco::engine
