#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/content.hpp"
#include "engine/state.hpp"

// A snapshot file is one line, "BRINCO <version> <length> <CRC-32>", and that many bytes of JSON.
// It holds names rather than ids, so that it outlasts changes to the game's tables.
namespace brinco::engine {

/// Says what is wrong with a snapshot: cut short, altered, or of an unknown version.
struct SnapshotError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string encode_snapshot(const Content& content, const State& state);

/// Throws SnapshotError. Where the scene names a room, kind or sprite that the content lacks, or
/// holds a number out of range, the state has its globals but no room.
State decode_snapshot(const Content& content, std::string_view bytes);

/// Puts the first line before a snapshot's JSON.
std::string seal_snapshot(std::string_view json);

}  // namespace brinco::engine
