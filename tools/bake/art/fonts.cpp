#include "bake/art/fonts.hpp"

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <memory>
#include <regex>

namespace brinco::bake {
namespace {

bool installed(const std::string& family) {
  const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
      FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), nullptr), FcPatternDestroy);
  const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
      FcFontList(nullptr, pattern.get(), nullptr), FcFontSetDestroy);
  return fonts && fonts->nfont > 0;
}

}  // namespace

void require_font(const std::string& families) {
  static const std::regex kFirstFamily(R"([^\s"',]([^"',]*[^\s"',])?)");
  std::smatch family;
  std::regex_search(families, family, kFirstFamily);
  if (!installed(family.str())) {
    throw std::runtime_error(fmt::format("the font family \"{}\" is not installed", family.str()));
  }
}

void require_fonts_of_style(const std::string& css) {
  static const std::regex kDeclaration(R"(font-family\s*:([^;}]*))");
  for (std::sregex_iterator match(css.begin(), css.end(), kDeclaration), end; match != end;
       ++match) {
    require_font(match->str(1));
  }
}

}  // namespace brinco::bake
