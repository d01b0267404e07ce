/*
 * Works out the font family of each text in an SVG document and throws if it is not one of the
 * art's. The constructor turns the style sheet into a list of rules, whose order matters because
 * it settles ties. The check walks down from an element with the family of its parent in hand,
 * lets each element override it, and follows a <use> into its target. A rule that gives a font
 * through a selector the matcher cannot handle is refused, since ignoring it could give a wrong
 * answer.
 */
#include "bake/art/text_fonts.hpp"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <algorithm>
#include <regex>
#include <span>
#include <sstream>

#include "bake/art/fonts.hpp"
#include "bake/art/xml.hpp"

namespace brinco::bake {
namespace {

std::vector<std::string> words_of(const std::string& text) {
  std::istringstream stream(text);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

/// Adds a step like `text.label#id` to a selector. False if it is no such step.
bool add_step(FontRule& rule, const std::string& word, bool child) {
  static const std::regex kStep(R"(([A-Za-z][\w-]*|\*)?((?:[.#][\w-]+)*))");
  static const std::regex kPart(R"([.#][\w-]+)");
  std::smatch parts;
  // The whole word must fit, so `a:hover`, `a[href]` and `+` are refused.
  if (!std::regex_match(word, parts, kStep)) return false;
  SelectorStep& step = rule.selector.emplace_back(SelectorStep{.child = child});
  // A `*` leaves the type empty, which matches any element and adds nothing to the specificity.
  if (parts.str(1) != "*") step.type = parts.str(1);
  rule.specificity[2] += step.type.empty() ? 0 : 1;
  const std::string rest = parts.str(2);
  for (std::sregex_iterator part(rest.begin(), rest.end(), kPart), end; part != end; ++part) {
    // A class gets a new entry in the list, an id fills its one field. `text.label#id` ends with
    // the specificity {1, 1, 1}.
    const bool is_id = part->str()[0] == '#';
    (is_id ? step.id : step.classes.emplace_back()) = part->str().substr(1);
    ++rule.specificity[is_id ? 0 : 1];
  }
  return true;
}

FontRule parse_rule(const std::string& selector, const std::string& families) {
  static const std::regex kChild(">");
  FontRule rule{.families = families};
  bool child = false;
  bool understood = true;
  // The added spaces make `g>text` and `g > text` the same three words.
  for (const std::string& word : words_of(std::regex_replace(selector, kChild, " > "))) {
    // A `>` at the start or after another one goes on to add_step, which rejects it. One at the
    // end leaves `child` set, which the check after the loop catches.
    if (word == ">" && !rule.selector.empty() && !child) {
      child = true;
    } else {
      understood = understood && add_step(rule, word, child);
      child = false;
    }
  }
  if (!understood || rule.selector.empty() || child) {
    throw std::runtime_error(
        fmt::format("the bake cannot tell which texts \"{}\" gives a font", selector));
  }
  return rule;
}

bool matches(const SelectorStep& step, pugi::xml_node element) {
  const std::vector<std::string> classes = words_of(element.attribute("class").value());
  // Whatever the step leaves empty matches anything, and the element may have more classes than
  // the step names.
  return (step.type.empty() || step.type == element.name()) &&
         (step.id.empty() || step.id == element.attribute("id").value()) &&
         std::ranges::all_of(step.classes, [&](const std::string& name) {
           return std::ranges::find(classes, name) != classes.end();
         });
}

// Works from right to left: the last step must fit the element, and the steps before it something
// above. With `a > b c`, a near `b` whose parent is no `a` does not settle it, as the loop tries
// the next `b` further up. The selector must not be empty, which parse_rule ensures.
bool matches(std::span<const SelectorStep> selector, pugi::xml_node element) {
  if (!matches(selector.back(), element)) return false;
  if (selector.size() == 1) return true;
  const std::span<const SelectorStep> before = selector.first(selector.size() - 1);
  for (pugi::xml_node above = element.parent(); above.type() == pugi::node_element;
       above = above.parent()) {
    if (matches(before, above)) return true;
    // After a `>` only the parent counts, so the first failure is final.
    if (selector.back().child) return false;
  }
  return false;
}

bool is_text(pugi::xml_node element) {
  return is(element, "text") || is(element, "tspan") || is(element, "textPath");
}

/// The letters that an element itself holds, with each run of spaces made one.
std::string letters_of(pugi::xml_node element) {
  std::string letters;
  for (const pugi::xml_node child : element.children()) {
    // The letters of a nested tspan are left out, because require_within checks it separately,
    // with its own family.
    if (child.type() == pugi::node_pcdata) letters += child.value();
  }
  return fmt::format("{}", fmt::join(words_of(letters), " "));
}

void require_art_font(pugi::xml_node text, const std::string& family) {
  const std::string letters = letters_of(text);
  // A text that holds nothing but spans and spaces needs no font itself.
  if (letters.empty()) return;
  const pugi::xml_attribute style = text.attribute("class");
  const std::string which =
      style ? fmt::format("the text \"{:.60}\" of the class \"{}\"", letters, style.value())
            : fmt::format("the text \"{:.60}\", which has no class,", letters);
  if (family.empty()) {
    throw std::runtime_error(
        fmt::format("{} is set in no font, and would be drawn in the system's: give it one of {}",
                    which, fmt::join(kArtFamilies, ", ")));
  }
  try {
    require_font(family);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("{}: {}", which, error.what()));
  }
}

}  // namespace

TextFonts::TextFonts(const std::string& css) {
  static const std::regex kComment(R"(/\*[^*]*\*+(?:[^/*][^*]*\*+)*/)");
  static const std::regex kRule(R"(([^{}]*)\{([^{}]*)\})");
  // Braces inside a comment would otherwise be taken for a rule.
  const std::string plain = std::regex_replace(css, kComment, " ");
  for (std::sregex_iterator rule(plain.begin(), plain.end(), kRule), end; rule != end; ++rule) {
    const std::optional<std::string> families = families_in(rule->str(2));
    // Rules without a font are skipped before their selectors are parsed, so those may be of any
    // kind.
    if (!families) continue;
    std::istringstream selectors(rule->str(1));
    // Each selector of a list becomes a rule of its own, as they can differ in weight: `text,
    // .label` gives {0, 0, 1} and {0, 1, 0}.
    for (std::string selector; std::getline(selectors, selector, ',');) {
      rules_.push_back(parse_rule(selector, *families));
    }
  }
}

void TextFonts::require_art_fonts(pugi::xml_node element) const {
  Ids ids;
  // Covers the whole document, since the target of a <use> can lie outside the element, as in
  // defs.
  for (const pugi::xml_node each : elements_of(element.root())) {
    if (const pugi::xml_attribute id = each.attribute("id")) ids.emplace(id.value(), each);
  }
  std::vector<pugi::xml_node> uses;
  require_within(element, inherited(element.parent()), ids, uses);
}

/// As the renderer weighs them: the style attribute, then the rules, then the font-family
/// attribute.
std::optional<std::string> TextFonts::declared(pugi::xml_node element) const {
  if (std::optional<std::string> styled = families_in(element.attribute("style").value())) {
    return styled;
  }
  const FontRule* winner = nullptr;
  for (const FontRule& rule : rules_) {
    // Arrays compare from the left, so one id, {1, 0, 0}, beats three classes, {0, 3, 0}. The `>=`
    // lets the later of two equal rules win.
    if ((!winner || rule.specificity >= winner->specificity) && matches(rule.selector, element)) {
      winner = &rule;
    }
  }
  if (winner) return winner->families;
  if (const pugi::xml_attribute attribute = element.attribute("font-family")) {
    return attribute.value();
  }
  return std::nullopt;
}

std::string TextFonts::family(pugi::xml_node element, const std::string& outer) const {
  const std::optional<std::string> own = declared(element);
  // An `inherit` that wins goes straight to the outer family; weaker declarations are not tried.
  return own && *own != "inherit" ? *own : outer;
}

/// The family of an element, for what is inside it. Nothing, past the root, stands for the
/// renderer's own.
std::string TextFonts::inherited(pugi::xml_node element) const {
  if (element.type() != pugi::node_element) return "";
  return family(element, inherited(element.parent()));
}

void TextFonts::require_within(pugi::xml_node element, const std::string& outer, const Ids& ids,
                               std::vector<pugi::xml_node>& uses) const {
  const std::string own = family(element, outer);
  if (is_text(element)) require_art_font(element, own);
  for (const pugi::xml_node child : element.children()) {
    if (child.type() == pugi::node_element) require_within(child, own, ids, uses);
  }
  if (!is(element, "use")) return;
  std::string_view target = element.attribute("href").value();
  if (target.empty()) target = element.attribute("xlink:href").value();
  const auto used = ids.find(target.substr(target.starts_with('#') ? 1 : 0));
  // The renderer refuses a <use> that comes round to itself.
  if (used == ids.end() || std::ranges::find(uses, used->second) != uses.end()) return;
  uses.push_back(used->second);
  // The target inherits from the <use> and not from its own parent, so it is checked anew for each
  // <use>. Selectors still see it where it stands in the document.
  require_within(used->second, own, ids, uses);
  // Only targets being followed right now stay in the list, so two <use> elements side by side may
  // share one.
  uses.pop_back();
}

}  // namespace brinco::bake
