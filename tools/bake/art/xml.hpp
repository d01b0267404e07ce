#pragma once

#include <pugixml.hpp>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace brinco::bake {

inline bool is(pugi::xml_node node, std::string_view name) {
  return node.name() == name;
}

/// An element and all the elements within it, in document order.
inline std::vector<pugi::xml_node> elements_of(pugi::xml_node root) {
  std::vector<pugi::xml_node> elements;
  for (const pugi::xpath_node& found : root.select_nodes("descendant-or-self::*")) {
    elements.push_back(found.node());
  }
  return elements;
}

inline void set_attribute(pugi::xml_node node, const char* name, const std::string& value) {
  (node.attribute(name) ? node.attribute(name) : node.append_attribute(name)) = value.c_str();
}

/// Replaces each match by what `replacement` makes of it.
std::string replace_each(const std::string& text, const std::regex& pattern, auto replacement) {
  std::string result;
  auto rest = text.begin();
  for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
    result.append(rest, (*match)[0].first).append(replacement(*match));
    rest = (*match)[0].second;
  }
  return result.append(rest, text.end());
}

}  // namespace brinco::bake
