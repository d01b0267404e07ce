#include "platform/window.hpp"

#include <cmath>
#include <utility>

#include "engine/texture_layout.hpp"
#include "platform/texture_file.hpp"
#include "platform/window_fit.hpp"

namespace brinco::platform {
namespace {

using engine::Vec2;

constexpr Vec2 kOpeningSize{1280, 720};
constexpr Vec2 kSmallestSize{320, 180};
/// A desktop that draws a frame tells its size by then.
constexpr std::chrono::seconds kLongestWaitForFrame{1};
constexpr int kUsualRefreshRate = 60;
/// The cursor grows with the window in steps of this much.
constexpr double kCursorScaleStep = 0.5;

/// Where there is no display, SDL takes a driver that shows nothing, and the game would run unseen.
void require_display() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const bool unseen = driver == "offscreen" || driver == "dummy";
  if (unseen && !SDL_getenv("SDL_VIDEODRIVER")) {
    throw std::runtime_error("there is no display to open a window on");
  }
}

/// Before the window has a frame; it is fitted again once it has one.
Vec2 opening_size() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kOpeningSize;
  const SDL_Rect inside = fit_window(usable, {});
  return {static_cast<double>(inside.w), static_cast<double>(inside.h)};
}

/// It stays hidden until it has something to show.
SDL_Window* create_window(const Window::Settings& settings) {
  require_display();
  // SDL would turn the desktop's effects off, and swallow the click that focuses the window.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  const Vec2 size = opening_size();
  const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (settings.full_screen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  return or_throw(
      SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       static_cast<int>(size.x), static_cast<int>(size.y), flags),
      "cannot open a window");
}

/// A sprite's first picture, at `scale` pixels to a game pixel.
OwnedSurface image_of(const engine::Sprite& sprite, const std::filesystem::path& assets,
                      double scale) {
  const OwnedSurface texture = read_texture(assets, sprite);
  const engine::TexelRect cell = engine::TextureLayout(sprite).picture(0);
  const SDL_Rect source{cell.x, cell.y, cell.width, cell.height};
  const Vec2 size = sprite.bounds.size() * scale;
  OwnedSurface image =
      make_surface(static_cast<int>(size.x), static_cast<int>(size.y), texture->format->format);
  SDL_SoftStretchLinear(texture.get(), &source, image.get(), nullptr);
  return image;
}

}  // namespace

Window::Window(const Sprites& sprites, const std::filesystem::path& assets,
               const Settings& settings)
    : sprites_(sprites),
      assets_(assets),
      video_(SDL_INIT_VIDEO, "there is no display to open a window on"),
      window_(create_window(settings)),
      target_(or_throw(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC),
                       "cannot draw in the window")),
      renderer_(target_.get(), sprites, assets),
      full_screen_(settings.full_screen) {
  SDL_SetWindowMinimumSize(window_.get(), kSmallestSize.x, kSmallestSize.y);
  SDL_SetWindowIcon(window_.get(), image_of(sprites[settings.icon], assets, 1).get());
  // Nothing is typed here, and an input method would hold back the keys.
  SDL_StopTextInput();
}

Vec2 Window::size() const {
  SDL_Point size{};
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  return {static_cast<double>(size.x), static_cast<double>(size.y)};
}

std::chrono::duration<double> Window::refresh_period() const {
  SDL_DisplayMode mode{};
  SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
  const int rate = mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
  return std::chrono::duration<double>(1.0 / rate);
}

void Window::set_full_screen(bool full) {
  if (std::exchange(full_screen_, full) == full) return;
  SDL_SetWindowFullscreen(window_.get(), full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Window::settled() const {
  if (!shown_at_) return false;
  if (full_screen_ || (fitted_ && fitted_->borders != Borders{})) return true;
  return std::chrono::steady_clock::now() - *shown_at_ > kLongestWaitForFrame;
}

void Window::show(const engine::Picture& picture, double progress) {
  SDL_ShowWindow(window_.get());
  if (!shown_at_) shown_at_ = std::chrono::steady_clock::now();
  keep_fitted();
  if (picture.cursor) set_cursor(*picture.cursor);
  renderer_.draw(picture, progress);
  SDL_RenderPresent(target_.get());
}

/// The desktop tells the size of the frame only once the window is shown, and may change it when
/// the window leaves full screen. Each time, the window is fitted to the screen again, until the
/// player gives it a size of their own.
void Window::keep_fitted() {
  if (full_screen_) return;
  Borders borders;
  SDL_GetWindowBordersSize(window_.get(), &borders.top, &borders.left, &borders.bottom,
                           &borders.right);
  SDL_Point size{};
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  if (fitted_ &&
      (fitted_->borders == borders || size.x != fitted_->size.x || size.y != fitted_->size.y)) {
    return;
  }
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_.get()), &usable) != 0) return;
  const SDL_Rect inside = fit_window(usable, borders);
  SDL_SetWindowSize(window_.get(), inside.w, inside.h);
  SDL_SetWindowPosition(window_.get(), inside.x, inside.y);
  fitted_ = {.size = {inside.w, inside.h}, .borders = borders};
}

/// The system draws it, so it does not trail behind the mouse as a stamp would.
void Window::set_cursor(engine::SpriteId sprite) {
  const double steps = std::round(size().y / kOpeningSize.y / kCursorScaleStep);
  const double scale = std::max(1.0, steps * kCursorScaleStep);
  if (sprite == cursor_sprite_ && scale == cursor_scale_) return;
  cursor_sprite_ = sprite;
  cursor_scale_ = scale;
  const engine::Box& bounds = sprites_[sprite].bounds;
  cursor_.reset(SDL_CreateColorCursor(image_of(sprites_[sprite], assets_, scale).get(),
                                      static_cast<int>(-bounds.left * scale),
                                      static_cast<int>(-bounds.top * scale)));
  SDL_SetCursor(cursor_.get());
}

}  // namespace brinco::platform
