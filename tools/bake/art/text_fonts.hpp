#pragma once

#include <array>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace brinco::bake {

/// One step of a selector, like `text.label#id`.
struct SelectorStep {
  std::string type;
  std::string id;
  std::vector<std::string> classes;
  /// Whether it is joined to the step before it by `>`.
  bool child = false;
};

/// A rule that gives a font.
struct FontRule {
  std::vector<SelectorStep> selector;
  /// Ids, classes and types: of two rules that are equal in these, the later wins.
  std::array<int, 3> specificity{};
  std::string families;
};

/// The font that each text of a picture is drawn in, as the renderer finds it: from the rules of
/// the style sheet, the `style` and `font-family` attributes, or what the text inherits, which
/// inside a `<use>` is what the `<use>` has.
class TextFonts {
 public:
  TextFonts() = default;

  /// Throws std::runtime_error if a rule names a font that is not the art's, or gives one to a
  /// selector of more than types, classes and ids, joined by descendant and child combinators.
  explicit TextFonts(const std::string& css);

  /// Throws std::runtime_error, with the text and its class, unless every text that `element`
  /// draws, within its own document, is set in one of the art's fonts.
  void require_art_fonts(pugi::xml_node element) const;

 private:
  using Ids = std::map<std::string, pugi::xml_node, std::less<>>;

  std::optional<std::string> declared(pugi::xml_node element) const;
  /// The family of an element whose parent has `outer`.
  std::string family(pugi::xml_node element, const std::string& outer) const;
  std::string inherited(pugi::xml_node element) const;
  void require_within(pugi::xml_node element, const std::string& outer, const Ids& ids,
                      std::vector<pugi::xml_node>& uses) const;

  std::vector<FontRule> rules_;
};

}  // namespace brinco::bake
