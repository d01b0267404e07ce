/*
 * Ties SDL's pointers and subsystems to C++ scopes and turns its failures into exceptions.
 * `or_throw` checks a new pointer before an `Owned` takes it.
 */
#pragma once

#include <SDL.h>
#include <memory>
#include <stdexcept>
#include <string>

// Ownership and errors for SDL's C interface.
namespace brinco::platform {

// The function is part of the type, so an `Owned` needs no deleter passed to it.
template <auto Destroy>
struct Destroyer {
  void operator()(auto* object) const { Destroy(object); }
};

template <typename Object, auto Destroy>
using Owned = std::unique_ptr<Object, Destroyer<Destroy>>;

using OwnedRenderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;
using OwnedSurface = Owned<SDL_Surface, SDL_FreeSurface>;
using OwnedTexture = Owned<SDL_Texture, SDL_DestroyTexture>;

/// What could not be done, and SDL's reason.
struct SdlError : std::runtime_error {
  // SDL keeps just the latest error of a thread, so this must be built before another SDL call can
  // replace it.
  explicit SdlError(const std::string& what) : runtime_error(what + ": " + SDL_GetError()) {}
};

template <typename Object>
Object* or_throw(Object* made, const std::string& what) {
  if (!made) throw SdlError(what);
  return made;
}

inline OwnedSurface make_surface(int width, int height, Uint32 format) {
  return OwnedSurface(or_throw(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, format),
                               "cannot make a picture"));
}

/// Keeps one of SDL's subsystems running.
class Subsystem {
 public:
  // When this throws, the destructor does not run, so a failed start is not matched by a quit.
  Subsystem(Uint32 flag, const std::string& failure) : flag_(flag) {
    if (SDL_InitSubSystem(flag) != 0) throw SdlError(failure);
  }
  // SDL counts the starts of a subsystem; a copy would quit twice for one start.
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem() { SDL_QuitSubSystem(flag_); }

 private:
  Uint32 flag_;
};

}  // namespace brinco::platform
