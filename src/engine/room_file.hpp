#pragma once

#include <filesystem>

#include "engine/content.hpp"

namespace brinco::engine {

/// Reads a room that is seen whole; it takes its name from the file. Throws DataError.
///
/// An item of its `place` list is a placement, or stands for the list of a file in the folder
/// `parts` beside it, so that rooms can share what they have in common:
///
///     { part = "shelf", x = 683, y = 286, with = { family = "SBALL" } }
///
/// places what parts/shelf.toml lists, moved by x and y, with SBALL for every `{family}` in it.
Room read_room(const Content& content, const std::filesystem::path& file);

}  // namespace brinco::engine
