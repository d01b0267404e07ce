#pragma once

#include <string>
#include <vector>

namespace brinco::bake {

std::vector<std::string> words_of(const std::string& text);

/// Splits at bar lines and line ends, leaving out what is blank.
std::vector<std::string> bars_of(std::string text);

}  // namespace brinco::bake
