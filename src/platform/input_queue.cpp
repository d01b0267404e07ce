/*
 * Each SDL event brings the devices' present state up to date, and a change of the button or of a
 * known key also joins a queue with the pointer's place at that moment. Once a frame, `take`
 * replays queued edges onto what the game was given last, and stops at one that would turn the
 * same flag twice. Pointers stay in window coordinates until `take` maps them into the view.
 */
#include "platform/input_queue.hpp"

#include <utility>

#include "platform/letterbox.hpp"

namespace brinco::platform {
namespace {

using engine::Input;
using engine::Key;
using engine::Vec2;

std::optional<Key> key_of(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE: return Key::kEscape;
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK: return Key::kBackspace;
    case SDLK_DELETE: return Key::kDelete;
    case SDLK_z: return Key::kZ;
    default: return std::nullopt;
  }
}

// Returns a reference, so that `set` and `take` can change the flag in place.
bool& flag_of(Input& input, std::optional<Key> key) {
  return key ? input.key(*key) : input.button;
}

Vec2 position_of(const auto& event) {
  return {static_cast<double>(event.x), static_cast<double>(event.y)};
}

}  // namespace

void InputQueue::handle(const SDL_Event& event, Vec2 window) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) latest_.pointer = position_of(event.motion);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: handle_mouse(event.button); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handle_finger(event.tfinger, window); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: handle_key(event.key); break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) release_all();
      break;
    default: break;
  }
}

void InputQueue::release_all() {
  // Both holders must be cleared before `update_button`, or the button would stay down.
  mouse_down_ = false;
  finger_.reset();
  update_button();
  for (const Key key : engine::kKeys) set(key, false);
}

Input InputQueue::take(Vec2 view, Vec2 window) {
  Input before = given_;
  given_.pointer = latest_.pointer;
  for (; !edges_.empty(); edges_.pop_front()) {
    const Edge& edge = edges_.front();
    bool& down = flag_of(given_, edge.key);
    // A flag that differs from `before` has already turned in this call, so its next edge waits,
    // and all behind it too, which keeps their order. Press, release and press between two frames
    // come out as down, up and down over three calls.
    if (down != flag_of(before, edge.key)) break;
    down = !down;
    // A click counts where it was made, however far the pointer has moved since.
    if (!edge.key) given_.pointer = edge.pointer;
  }
  Input input = given_;
  input.pointer = screen_to_view(input.pointer, view, window);
  return input;
}

void InputQueue::handle_mouse(const SDL_MouseButtonEvent& event) {
  // SDL repeats each touch as a click, and may repeat each click as a touch.
  if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID) return;
  latest_.pointer = position_of(event);
  mouse_down_ = event.type == SDL_MOUSEBUTTONDOWN;
  update_button();
}

void InputQueue::handle_finger(const SDL_TouchFingerEvent& event, Vec2 window) {
  if (event.touchId == SDL_MOUSE_TOUCHID) return;
  // The first finger down owns the pointer until it lifts; others are ignored meanwhile.
  if (event.type == SDL_FINGERDOWN && !finger_) finger_ = event.fingerId;
  if (finger_ != event.fingerId) return;
  // SDL gives touches as shares of the window: 0.5 across a width of 800 is 400.
  latest_.pointer = {event.x * window.x, event.y * window.y};
  if (event.type == SDL_FINGERUP) finger_.reset();
  update_button();
}

void InputQueue::handle_key(const SDL_KeyboardEvent& event) {
  const std::optional<Key> key = key_of(event.keysym.sym);
  if (key && event.repeat == 0) set(key, event.type == SDL_KEYDOWN);
}

void InputQueue::update_button() {
  set(std::nullopt, mouse_down_ || finger_);
}

void InputQueue::set(std::optional<Key> key, bool down) {
  // Only a real change makes an edge. It records `latest_.pointer`, so callers move the pointer
  // first.
  if (std::exchange(flag_of(latest_, key), down) != down) edges_.push_back({key, latest_.pointer});
}

}  // namespace brinco::platform
