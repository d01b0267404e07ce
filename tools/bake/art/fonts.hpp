#pragma once

#include <string>

namespace brinco::bake {

/// Throws std::runtime_error unless the first family of a `font-family` value is installed. The
/// renderer would fall back on another one without a word.
void require_font(const std::string& families);

/// The same for every `font-family` in a piece of CSS.
void require_fonts_of_style(const std::string& css);

}  // namespace brinco::bake
