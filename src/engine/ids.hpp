#pragma once

#include <cstddef>
#include <cstdint>

namespace brinco::engine {

// The engine gives these no values; the game does. A kind's id is its object number.
enum class KindId : std::uint16_t {};
enum class SpriteId : std::uint16_t {};
enum class SoundId : std::uint16_t {};
enum class RoomId : std::uint16_t {};
enum class BackgroundId : std::uint16_t {};
enum class GlobalId : std::uint16_t {};
enum class TextId : std::uint16_t {};

template <typename Id>
constexpr std::size_t index_of(Id id) {
  return static_cast<std::size_t>(id);
}

/// The id that comes `steps` after `first` in a run of consecutive ones.
template <typename Id>
constexpr Id offset(Id first, int steps) {
  return static_cast<Id>(static_cast<int>(first) + steps);
}

/// 0xBBGGRR.
using Colour = std::uint32_t;
inline constexpr Colour kWhite = 0xFFFFFF;

inline constexpr int kFramesPerSecond = 30;

}  // namespace brinco::engine
