#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace brinco::bake {

/// The families that the art is drawn in. Its text is baked into the textures, so these are the
/// game's fonts: the build installs them, and a picture may use no other.
inline constexpr std::array<std::string_view, 2> kArtFamilies{"Lobster Two", "League Spartan"};

/// Throws std::runtime_error unless the first family of a `font-family` value is one of
/// kArtFamilies and installed. The renderer would fall back on another one without a word.
void require_font(const std::string& families);

/// The `font-family` value that a list of declarations (`a: b; c: d`) sets, by `font-family` or
/// at the end of a `font` shorthand; the last, where several do. Throws if any of them is not
/// `inherit` and fails require_font, or if a shorthand has no families.
std::optional<std::string> families_in(const std::string& declarations);

}  // namespace brinco::bake
