#pragma once

#include "engine/canvas.hpp"
#include "engine/contact.hpp"
#include "engine/world.hpp"

// The rules are written in the engine's words.
namespace brinco::game {
using namespace engine;
}  // namespace brinco::game
