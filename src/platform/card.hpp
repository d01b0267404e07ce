#pragma once

#include "engine/picture.hpp"
#include "platform/input_queue.hpp"
#include "platform/texture_cache.hpp"

namespace brinco::platform {

/// An interstitial on screen. It closes on a whole click of its button or a whole stroke of Escape
/// or Back: a release left over from play does nothing, and nothing is left over for the game.
class Card {
 public:
  struct Look {
    engine::SpriteId face{};
    /// Which of the face's pictures.
    int picture = 0;
    engine::SpriteId close_button{};
  };

  Card(const Sprites& sprites, const Look& look);

  void handle(const SDL_Event& event, engine::Vec2 window);
  bool closed() const { return closed_; }
  const engine::Picture& picture() const { return picture_; }

 private:
  void step(const engine::Input& input);

  engine::Picture picture_;
  engine::Box button_;
  InputQueue queue_;
  engine::Input last_input_;
  bool pressed_on_button_ = false;
  bool closed_ = false;
};

}  // namespace brinco::platform
