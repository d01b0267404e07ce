/*
 * Builds single SDL events for the tests to feed in by hand; members that are not named start at
 * zero.
 */
#pragma once

#include <SDL.h>

// Events as SDL would deliver them.
namespace brinco::platform {

// A device of SDL_TOUCH_MOUSEID marks a click that SDL made out of a touch.
inline SDL_Event mouse(Uint32 type, int x = 0, int y = 0, Uint32 device = 0) {
  return {.button = {.type = type, .which = device, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
}

inline SDL_Event motion(int x, int y) {
  return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}};
}

// x and y are fractions of the window from 0 to 1, not pixels.
inline SDL_Event finger(Uint32 type, SDL_FingerID id, float x = 0, float y = 0) {
  return {.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = y}};
}

inline SDL_Event key(Uint32 type, SDL_Keycode code, bool repeat = false) {
  return {.key = {.type = type, .repeat = repeat, .keysym = {.sym = code}}};
}

inline SDL_Event focus_lost() {
  return {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
}

}  // namespace brinco::platform
