/*
 * Queues SDL events and then takes engine inputs one frame at a time, to check which frame sees
 * which press, release and pointer. All events go in before the first take, as if they had arrived
 * within one frame, so the tests show how the queue spreads them out.
 */
#include "platform/input_queue.hpp"

#include <gtest/gtest.h>

#include "events.hpp"

namespace brinco::platform {
namespace {

using engine::Key;
using engine::Vec2;

constexpr Vec2 kView{400, 200};
/// Shows the view at twice its size, between bars of 100 above and below.
constexpr Vec2 kWindow{800, 600};

InputQueue queue_after(const std::vector<SDL_Event>& events) {
  InputQueue queue;
  for (const SDL_Event& event : events) queue.handle(event, kWindow);
  return queue;
}

/// Four frames, as '#' where the key (or else the button) is down and '.' where it is up.
std::string frames_after(const std::vector<SDL_Event>& events, std::optional<Key> which = {}) {
  InputQueue queue = queue_after(events);
  std::string frames;
  while (frames.size() < 4) {
    const engine::Input input = queue.take(kView, kWindow);
    frames += (which ? input.key(*which) : input.button) ? '#' : '.';
  }
  return frames;
}

TEST(InputQueue, EdgesThatArriveTogetherGetAFrameEach) {
  const SDL_Event down = mouse(SDL_MOUSEBUTTONDOWN);
  const SDL_Event up = mouse(SDL_MOUSEBUTTONUP);
  EXPECT_EQ(frames_after({down, up}), "#...");
  // The second press waits for the release to have its frame. In the next case the release comes
  // while the button is up and uses no frame.
  EXPECT_EQ(frames_after({down, up, down}), "#.##");
  EXPECT_EQ(frames_after({up, down}), "####");
  EXPECT_EQ(frames_after({key(SDL_KEYDOWN, SDLK_z), down}), "####");
}

TEST(InputQueue, AClickCountsWhereItWasMadeInTheLetterboxedView) {
  // Take off the bar of 100 from y, then halve: 200, 300 becomes 100, 100, and 800, 500 becomes
  // the view's far corner.
  InputQueue queue = queue_after(
      {mouse(SDL_MOUSEBUTTONDOWN, 0, 100), mouse(SDL_MOUSEBUTTONUP, 200, 300), motion(800, 500)});
  EXPECT_EQ(queue.take(kView, kWindow).pointer, (Vec2{0, 0}));
  EXPECT_EQ(queue.take(kView, kWindow).pointer, (Vec2{100, 100}));
  EXPECT_EQ(queue.take(kView, kWindow).pointer, kView);
}

TEST(InputQueue, TheFirstFingerIsTheButtonAndNeverAlsoAClick) {
  const SDL_Event down = finger(SDL_FINGERDOWN, 7, 0.25, 0.5);
  const SDL_Event up = finger(SDL_FINGERUP, 7);
  EXPECT_EQ(frames_after({down, up, mouse(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_TOUCH_MOUSEID)}), "#...");
  // Only the finger that pressed first can release the button; a second one coming or going
  // changes nothing.
  EXPECT_EQ(frames_after({down, finger(SDL_FINGERDOWN, 8), finger(SDL_FINGERUP, 8)}), "####");
  EXPECT_EQ(frames_after({down, finger(SDL_FINGERDOWN, 8), up}), "#...");
  // The mouse still holds the button after the finger lifts.
  EXPECT_EQ(frames_after({mouse(SDL_MOUSEBUTTONDOWN), down, up}), "####");
  EXPECT_EQ(queue_after({down}).take(kView, kWindow).pointer, (Vec2{100, 100}));
}

TEST(InputQueue, BackIsBackspaceAndARepeatIsNoPress) {
  EXPECT_EQ(
      frames_after({key(SDL_KEYDOWN, SDLK_AC_BACK), key(SDL_KEYUP, SDLK_AC_BACK)}, Key::kBackspace),
      "#...");
  EXPECT_EQ(frames_after({key(SDL_KEYDOWN, SDLK_ESCAPE, true)}, Key::kEscape), "....");
}

TEST(InputQueue, LosingFocusReleasesTheButton) {
  EXPECT_EQ(frames_after({mouse(SDL_MOUSEBUTTONDOWN), focus_lost()}), "#...");
  // Finger 1 never lifts, yet losing focus forgets it, so finger 2 counts as a first finger and
  // presses again.
  EXPECT_EQ(frames_after({finger(SDL_FINGERDOWN, 1), focus_lost(), finger(SDL_FINGERDOWN, 2)}),
            "#.##");
}

}  // namespace
}  // namespace brinco::platform
