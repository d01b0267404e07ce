#pragma once

#include <SDL.h>
#include <deque>
#include <optional>

#include "engine/input.hpp"

namespace brinco::platform {

/// Turns SDL's events into one input record a frame. Edges wait in line, so a press and its release
/// that arrive between two frames are seen in two frames, and none is lost.
class InputQueue {
 public:
  /// `window` is the window's size, in the units of mouse events.
  void handle(const SDL_Event& event, engine::Vec2 window);
  /// Lets go of the button and every key, whose releases will now go elsewhere.
  void release_all();

  bool edges_waiting() const { return !edges_.empty(); }
  /// The record of the next frame, whose view of that size is letterboxed in the window.
  engine::Input take(engine::Vec2 view, engine::Vec2 window);

 private:
  struct Edge {
    /// None for the button.
    std::optional<engine::Key> key;
    engine::Vec2 pointer;
  };

  void handle_mouse(const SDL_MouseButtonEvent& event);
  void handle_finger(const SDL_TouchFingerEvent& event, engine::Vec2 window);
  void handle_key(const SDL_KeyboardEvent& event);
  void update_button();
  void set(std::optional<engine::Key> key, bool down);

  bool mouse_down_ = false;
  std::optional<SDL_FingerID> finger_;
  /// As the devices stand now, with the pointer in the window's coordinates.
  engine::Input latest_;
  /// What the game has been given; each edge turns over one of its flags.
  engine::Input given_;
  std::deque<Edge> edges_;
};

}  // namespace brinco::platform
