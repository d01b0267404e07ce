#pragma once

#include <chrono>
#include <optional>

#include "platform/renderer.hpp"

namespace brinco::platform {

/// The game's one window.
class Window {
 public:
  struct Settings {
    std::string title;
    engine::SpriteId icon{};
    bool full_screen = false;
  };

  /// Throws std::runtime_error if there is no display.
  Window(const Sprites& sprites, const std::filesystem::path& assets, const Settings& settings);

  /// In the units of mouse events, which on a dense display are larger than pixels.
  engine::Vec2 size() const;
  std::chrono::duration<double> refresh_period() const;
  void set_full_screen(bool full);
  TextureCache& textures() { return renderer_.textures(); }
  SDL_Window* handle() const { return window_.get(); }

  void show(const engine::Picture& picture, double progress);

 private:
  void set_cursor(engine::SpriteId sprite);

  const Sprites& sprites_;
  std::filesystem::path assets_;
  Subsystem video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  OwnedRenderer target_;
  Renderer renderer_;
  bool full_screen_;

  Owned<SDL_Cursor, SDL_FreeCursor> cursor_;
  std::optional<engine::SpriteId> cursor_sprite_;
  double cursor_scale_ = 0;
};

}  // namespace brinco::platform
