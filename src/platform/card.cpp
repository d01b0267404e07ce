/*
 * Lays out a face and its close button as one still picture, and decides from SDL events when the
 * card closes. handle queues each event and feeds the waiting input to step, which finds presses
 * and releases by comparing it with the input before.
 */
#include "platform/card.hpp"

namespace brinco::platform {
namespace {

using engine::Box;
using engine::Key;
using engine::Vec2;

/// Between the close button and the card's top right corner. A click in it counts as a hit.
constexpr double kButtonMargin = 24;

engine::Stamp still(engine::SpriteId sprite, int picture, Vec2 position) {
  return {.sprite = sprite, .picture = picture, .from = {position}, .to = {position}};
}

}  // namespace

Card::Card(const Sprites& sprites, const Look& look) {
  const Box& face = sprites[look.face].bounds;
  const Box& button = sprites[look.close_button].bounds;
  const double width = face.size().x;
  const Vec2 button_origin{width - kButtonMargin - button.right, kButtonMargin - button.top};
  // With a face 400 wide and a button 40 by 30, this spans 312 to 400 across and 0 to 78 down.
  button_ = {width - button.size().x - 2 * kButtonMargin, 0, width,
             button.size().y + 2 * kButtonMargin};
  picture_.from = picture_.to = {.size = face.size()};
  picture_.stamps = {still(look.face, look.picture, {-face.left, -face.top}),
                     still(look.close_button, 0, button_origin)};
}

void Card::handle(const SDL_Event& event, Vec2 window) {
  queue_.handle(event, window);
  while (queue_.edges_waiting()) step(queue_.take(picture_.to.size, window));
}

void Card::step(const engine::Input& input) {
  const Vec2 pointer = input.pointer;
  const bool on_button = button_.contains({pointer.x, pointer.y, pointer.x, pointer.y});
  // A press elsewhere clears the mark, so dragging onto the button and letting go does not close
  // the card.
  if (input.button && !last_input_.button) pressed_on_button_ = on_button;
  if (!input.button && last_input_.button && pressed_on_button_ && on_button) closed_ = true;
  for (const Key key : {Key::kEscape, Key::kBackspace}) {
    if (last_input_.key(key) && !input.key(key)) closed_ = true;
  }
  // Must come last, as the tests above need the previous input.
  last_input_ = input;
}

}  // namespace brinco::platform
