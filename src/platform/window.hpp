#pragma once

#include <chrono>
#include <optional>

#include "platform/renderer.hpp"
#include "platform/window_fit.hpp"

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
  /// Shown, and in the place that fits the screen: what stands over it now stays where it is put.
  bool settled() const;

  void show(const engine::Picture& picture, double progress);

 private:
  struct Fitted {
    SDL_Point size;
    Borders borders;
  };

  void keep_fitted();
  void set_cursor(engine::SpriteId sprite);

  const Sprites& sprites_;
  std::filesystem::path assets_;
  Subsystem video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  OwnedRenderer target_;
  Renderer renderer_;
  bool full_screen_;
  /// The size that the window was last given to fit the screen, and the frame that it had then.
  std::optional<Fitted> fitted_;
  std::optional<std::chrono::steady_clock::time_point> shown_at_;

  Owned<SDL_Cursor, SDL_FreeCursor> cursor_;
  std::optional<engine::SpriteId> cursor_sprite_;
  double cursor_scale_ = 0;
};

}  // namespace brinco::platform
