/*
 * Makes sure that text in the art names a font that is both allowed and present. families_in reads
 * style declarations, takes the families out of a `font` shorthand where needed, and passes each
 * value except `inherit` to require_font. That looks at the first family alone, first in the fixed
 * list and then among the fonts that Fontconfig knows.
 */
#include "bake/art/fonts.hpp"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <fontconfig/fontconfig.h>
#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <regex>

namespace brinco::bake {
namespace {

bool installed(const std::string& family) {
  // Every text of every picture asks, and the answer does not change during a bake.
  static std::map<std::string, bool> known;
  if (const auto found = known.find(family); found != known.end()) return found->second;
  const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
      FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), nullptr), FcPatternDestroy);
  const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
      FcFontList(nullptr, pattern.get(), nullptr), FcFontSetDestroy);
  return known[family] = fonts && fonts->nfont > 0;
}

/// Family names, like CSS keywords, are the same in any case.
bool is_art_family(const std::string& family) {
  // The parameter is unsigned because std::tolower is undefined for negative values, which a plain
  // char can hold.
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  return std::ranges::any_of(kArtFamilies, [&](std::string_view art) {
    return std::ranges::equal(family, art, {}, lower, lower);
  });
}

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  // Text of nothing but white space has no first letter, and substr would throw at that position.
  return first == std::string::npos
             ? ""
             : text.substr(first, text.find_last_not_of(" \t\r\n") + 1 - first);
}

/// The families of a `font` shorthand follow its size, which has a unit or is a keyword.
std::string families_of_shorthand(const std::string& value) {
  // Takes what follows the size and an optional line height: `bold 12px/1.5 'Lobster Two', serif`
  // gives `'Lobster Two', serif`.
  static const std::regex kAfterSize(
      R"((?:^|\s)(?:[\d.]+(?:px|pt|pc|em|rem|ex|ch|mm|cm|in|q|%))"
      R"(|(?:xx?-)?(?:small|large)|medium|larger|smaller)(?:\s*/\s*\S+)?\s+(\S.*)$)",
      std::regex::icase);
  if (value == "inherit") return value;
  std::smatch families;
  if (!std::regex_search(value, families, kAfterSize)) {
    throw std::runtime_error(fmt::format("the font \"{}\" has no size and families", value));
  }
  return families.str(1);
}

}  // namespace

void require_font(const std::string& families) {
  // Matches up to the first comma or quote, without quotes or outer spaces: `'Lobster Two', serif`
  // gives `Lobster Two`. A blank value matches nothing and then fails as an empty family name.
  static const std::regex kFirstFamily(R"([^\s"',]([^"',]*[^\s"',])?)");
  std::smatch family;
  std::regex_search(families, family, kFirstFamily);
  if (!is_art_family(family.str())) {
    throw std::runtime_error(fmt::format("the font family \"{}\" is none of the art's: {}",
                                         family.str(), fmt::join(kArtFamilies, ", ")));
  }
  if (!installed(family.str())) {
    throw std::runtime_error(fmt::format("the font family \"{}\" is not installed", family.str()));
  }
}

std::optional<std::string> families_in(const std::string& declarations) {
  static const std::regex kDeclaration(R"(([\w-]+)\s*:([^;]*))");
  std::optional<std::string> last;
  for (std::sregex_iterator match(declarations.begin(), declarations.end(), kDeclaration), end;
       match != end; ++match) {
    const std::string property = match->str(1);
    const std::string value = trimmed(match->str(2));
    if (property == "font-family") {
      last = value;
    } else if (property == "font") {
      last = families_of_shorthand(value);
    } else {
      continue;
    }
    // Checked inside the loop, so a declaration that a later one overrules must pass too.
    if (last != "inherit") require_font(*last);
  }
  return last;
}

}  // namespace brinco::bake
