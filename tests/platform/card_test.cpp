/*
 * Plays made-up SDL events to a Card and made-up times to Interstitials, so neither test needs a
 * window or has to wait. Each sequence of events gets a new card, and only its final state is
 * judged.
 */
#include "platform/card.hpp"

#include <gtest/gtest.h>

#include "events.hpp"
#include "platform/interstitials.hpp"

namespace brinco::platform {
namespace {

using namespace std::chrono_literals;

bool closed_by(const std::vector<SDL_Event>& events) {
  Sprites sprites;
  Card card(sprites, {.face = sprites.add({.name = "face", .bounds = {-500, -300, 500, 300}}),
                      .close_button = sprites.add({.name = "x", .bounds = {-40, -40, 40, 40}})});
  for (const SDL_Event& event : events) card.handle(event, {500, 300});
  return card.closed();
}

TEST(Card, ClosesOnlyOnAWholeClickOfItsButtonOrAWholeKeyStroke) {
  // 470, 30 in a window of 500 by 300 is the same spot as the finger's 0.94, 0.1.
  const SDL_Event press = mouse(SDL_MOUSEBUTTONDOWN, 470, 30);
  const SDL_Event release = mouse(SDL_MOUSEBUTTONUP, 470, 30);
  EXPECT_TRUE(closed_by({press, release}));
  EXPECT_TRUE(
      closed_by({finger(SDL_FINGERDOWN, 1, 0.94, 0.1), finger(SDL_FINGERUP, 1, 0.94, 0.1)}));
  EXPECT_FALSE(closed_by({press}));
  EXPECT_FALSE(closed_by({release}));
  EXPECT_FALSE(closed_by({mouse(SDL_MOUSEBUTTONDOWN, 250, 150), release}));
  EXPECT_FALSE(closed_by({press, mouse(SDL_MOUSEBUTTONUP, 250, 150)}));

  for (const SDL_Keycode code : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_AC_BACK}) {
    EXPECT_TRUE(closed_by({key(SDL_KEYDOWN, code), key(SDL_KEYUP, code)}));
    EXPECT_FALSE(closed_by({key(SDL_KEYDOWN, code)}));
    // A repeat belongs to a key that was already held, so its release does not complete a stroke.
    EXPECT_FALSE(closed_by({key(SDL_KEYDOWN, code, true), key(SDL_KEYUP, code)}));
  }
}

TEST(Interstitials, ALoadIsShownOnceAndRepeatedRequestsDoNotDelayIt) {
  const Interstitials::Time start;
  Interstitials service;
  const auto shows_at = [&](auto time) {
    // Closing first makes each answer depend on this call to show alone.
    service.close();
    service.show(start + time);
    return service.showing();
  };
  service.start();
  EXPECT_FALSE(shows_at(0s));
  service.load(start);
  // If this second load restarted the wait, nothing would be ready at 2 s yet.
  service.load(start + 1900ms);
  EXPECT_FALSE(shows_at(1900ms));
  EXPECT_TRUE(shows_at(2s));
  EXPECT_FALSE(shows_at(9s));
}

}  // namespace
}  // namespace brinco::platform
