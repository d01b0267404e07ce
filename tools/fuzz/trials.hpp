#pragma once

#include <string_view>

#include "engine/picture.hpp"
#include "engine/world.hpp"

// Each trial hands any bytes at all to a reader, and plays and draws what the reader accepts. A
// refusal is fine; a crash, a hang or any other exception is a fault.
namespace brinco::fuzz {

/// The real game, loaded once.
const engine::Content& content();

/// Throws if the picture asks the renderer for something that it does not have.
void draw_and_check(const engine::World& world, engine::Picture& picture);

/// Tries the bytes as a whole file, and as the JSON of a file whose checksum is right.
void try_snapshot(std::string_view bytes);

void try_level(std::string_view text);

}  // namespace brinco::fuzz
