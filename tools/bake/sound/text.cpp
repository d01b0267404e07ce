/*
 * Splits a score's strings at white space and into bars.
 */
#include "bake/sound/text.hpp"

#include <algorithm>
#include <iterator>
#include <sstream>

namespace brinco::bake {

std::vector<std::string> words_of(const std::string& text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

std::vector<std::string> bars_of(std::string text) {
  std::ranges::replace(text, '|', '\n');
  std::istringstream stream(text);
  std::vector<std::string> bars;
  for (std::string bar; std::getline(stream, bar);) {
    // Dropping blank bars lets a text begin and end with a bar line, and means each bar returned
    // has a word.
    if (!words_of(bar).empty()) bars.push_back(bar);
  }
  return bars;
}

}  // namespace brinco::bake
