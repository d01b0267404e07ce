/*
 * Joins an SVG sheet with the files it refers to, then cuts still pictures out of the result.
 * Loading a file rewrites its ids and links, which in turn loads the files they point to, and
 * moves its style rules into one common string. Once the constructor is done, picture() only looks
 * things up: it copies one element into a new document, then the definitions that the copy and the
 * style refer to. This relies on the rewriting, after which a reference is a '#' followed by a key
 * of elements_.
 */
#include "bake/art/sheet.hpp"

#include <fmt/core.h>
#include <sstream>

#include "bake/art/animation.hpp"
#include "bake/art/fonts.hpp"
#include "bake/art/xml.hpp"
#include "engine/data_file.hpp"

namespace brinco::bake {
namespace {

namespace fs = std::filesystem;
using engine::read_text;

bool is_link(pugi::xml_attribute attribute) {
  const std::string_view name = attribute.name();
  return name == "href" || name == "xlink:href";
}

/// Replaces the target of each `url(…#…)` by the id that `replacement` makes of it.
std::string replace_urls(const std::string& text, auto replacement) {
  // Needs a '#' in the target, so the `url(base.css)` of an @import is left alone for
  // resolve_style. Quotes stay outside the group: `url('a.svg#b')` yields `a.svg#b`.
  static const std::regex kUrl(R"(url\(\s*["']?([^"')#]*#[^"')\s]+)["']?\s*\))");
  if (text.find("url(") == std::string::npos) return text;
  return replace_each(text, kUrl, [&](const std::smatch& match) {
    return fmt::format("url(#{})", replacement(match.str(1)));
  });
}

/// The ids that an element and its contents refer to.
std::vector<std::string> references_of(pugi::xml_node root) {
  std::vector<std::string> ids;
  // Cuts off the leading '#', so references must already be rewritten by adopt or resolve_style.
  // The id is returned only because replace_urls wants a replacement; the text it builds is
  // dropped here.
  const auto note = [&](const std::string& target) { return ids.emplace_back(target.substr(1)); };
  for (const pugi::xml_node element : elements_of(root)) {
    if (is(element, "style")) replace_urls(element.text().get(), note);
    for (const pugi::xml_attribute attribute : element.attributes()) {
      if (is_link(attribute)) note(attribute.value());
      replace_urls(attribute.value(), note);
    }
  }
  return ids;
}

/// The sprite or definition that an element belongs to.
pugi::xml_node outermost(pugi::xml_node element) {
  const pugi::xml_node root = element.root().first_element_by_path("svg");
  // From a stop of a gradient in defs, this climbs to the gradient and ends there, since the
  // gradient's parent is defs.
  while (element != root && element.parent() != root && !is(element.parent(), "defs")) {
    element = element.parent();
  }
  return element;
}

fs::path beside(const fs::path& file, const std::string& relative) {
  // Paths serve as keys, so `a/../b.svg` and `b.svg` have to come out the same.
  return (file.parent_path() / relative).lexically_normal();
}

void parse(const fs::path& path, pugi::xml_document& document) {
  const std::string text = read_text(path);
  // The spaces between the spans of a text are part of it.
  const auto result =
      document.load_string(text.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
  if (result) return;
  const auto line = std::ranges::count(text.substr(0, result.offset), '\n') + 1;
  throw std::runtime_error(
      fmt::format("{}:{}: {}", path.filename().string(), line, result.description()));
}

}  // namespace

Sheet::Sheet(const fs::path& path) : path_(fs::absolute(path).lexically_normal()) {
  load(path_);
  fonts_ = TextFonts(style_);
  // The results are not needed, only the exception: a link to nowhere fails here and not later,
  // when some picture is drawn.
  for (const std::string& id : references_of(documents_.at(path_).child("svg"))) find(id);
}

void Sheet::load(const fs::path& path) {
  // The entry exists before its file is parsed, so two sheets that refer to each other end the
  // recursion here. Loading more sheets meanwhile leaves `document` valid, because a std::map does
  // not move its entries.
  const auto [entry, is_new] = documents_.try_emplace(path);
  pugi::xml_document& document = entry->second;
  if (!is_new) return;
  sources_.insert(path);
  parse(path, document);
  const pugi::xml_node root = document.child("svg");
  for (pugi::xml_node sprite : root.children("g")) {
    // Without the transform a sprite is drawn in its own coordinates, wherever the sheet lays it
    // out.
    if (sprite.attribute("id")) sprite.remove_attribute("transform");
  }
  for (const pugi::xml_node element : elements_of(root)) adopt(element, path);
  // Styles come last, so that a sheet's own rules win over those of the sheets that it uses.
  for (pugi::xml_node element : elements_of(root)) {
    if (!is(element, "style")) continue;
    std::string css;
    for (const pugi::xml_node text : element.children()) css += text.value();
    style_ += resolve_style(css, path);
    // The loop runs over a finished list, so taking nodes out of the tree does not disturb it.
    element.parent().remove_child(element);
  }
}

void Sheet::adopt(pugi::xml_node element, const fs::path& file) {
  const auto qualified = [&](const std::string& reference) { return qualify(reference, file); };
  for (pugi::xml_attribute attribute : element.attributes()) {
    const std::string_view name = attribute.name();
    const std::string value = attribute.value();
    if (name == "font-family" && value != "inherit") require_font(value);
    // Refuses a font that is not the art's.
    if (name == "style") families_in(value);
    if (name == "id") {
      attribute = (prefix_of(file) + value).c_str();
      if (!elements_.emplace(attribute.value(), element).second) {
        throw std::runtime_error(fmt::format("two elements are called {}", attribute.value()));
      }
    } else if (is_link(attribute)) {
      attribute = ('#' + qualified(value)).c_str();
    } else {
      attribute = replace_urls(value, qualified).c_str();
    }
  }
}

// Turns a reference into a key of elements_ and loads the file it names. Next to the main sheet,
// `props/tree.svg#leaf` becomes `props/tree.svg:leaf`, while the main sheet's own `#leaf` becomes
// plain `leaf`.
std::string Sheet::qualify(const std::string& reference, const fs::path& file) {
  const std::size_t hash = reference.find('#');
  if (hash == std::string::npos) {
    throw std::runtime_error(fmt::format("the reference \"{:.60}\" names no element", reference));
  }
  const fs::path target = hash == 0 ? file : beside(file, reference.substr(0, hash));
  if (hash != 0) load(target);
  return prefix_of(target) + reference.substr(hash + 1);
}

std::string Sheet::prefix_of(const fs::path& file) const {
  return file == path_ ? "" : file.lexically_relative(path_.parent_path()).string() + ':';
}

// Puts each imported style sheet where its @import stood. A file that is already in sources_ adds
// nothing, which also ends circular imports.
std::string Sheet::resolve_style(const std::string& css, const fs::path& file) {
  static const std::regex kImport(R"(@import\s*(?:url\()?\s*["']?([^"')\s;]+)["']?\s*\)?\s*;?)");
  // Comes before the imports, while the text is still all from this file: imported text arrives
  // with its references already resolved against its own folder.
  const std::string own =
      replace_urls(css, [&](const std::string& reference) { return qualify(reference, file); });
  return replace_each(own, kImport, [&](const std::smatch& match) {
    const fs::path imported = beside(file, match.str(1));
    return sources_.insert(imported).second ? resolve_style(read_text(imported), imported) : "";
  });
}

pugi::xml_node Sheet::find(const std::string& id) const {
  const auto found = elements_.find(id);
  if (found == elements_.end()) throw std::runtime_error(fmt::format("there is no element {}", id));
  return found->second;
}

void Sheet::copy_referred(pugi::xml_node from, pugi::xml_node defs,
                          std::set<pugi::xml_node>& copied) const {
  for (const std::string& id : references_of(from)) {
    const pugi::xml_node whole = outermost(find(id));
    // Goes on from the new copy to what that refers to. As `copied` holds the originals, a shared
    // definition is copied once and a circular reference ends.
    if (copied.insert(whole).second) copy_referred(defs.append_copy(whole), defs, copied);
  }
}

std::string Sheet::picture(const std::string& element, const engine::Box& window, double time,
                           bool faded) const {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("svg");
  for (const auto attribute : documents_.at(path_).child("svg").attributes()) {
    root.append_copy(attribute);
  }
  // With no size of its own and no fixed aspect ratio, the window stretches to whatever size it is
  // drawn at.
  root.remove_attribute("width");
  root.remove_attribute("height");
  // Parts from another sheet may use this prefix even if the main sheet does not declare it.
  set_attribute(root, "xmlns:xlink", "http://www.w3.org/1999/xlink");
  set_attribute(root, "preserveAspectRatio", "none");
  set_attribute(
      root, "viewBox",
      fmt::format("{} {} {} {}", window.left, window.top, window.size().x, window.size().y));
  // Has to be in place before copy_referred, so that definitions named only by the style are
  // copied too.
  root.append_child("style").text() = style_.c_str();
  // The parts that the element uses go inside the group too, so that a style can reach them.
  pugi::xml_node shown = root;
  if (faded) {
    shown = root.append_child("g");
    set_attribute(shown, "class", "faded");
  }
  const pugi::xml_node copy = shown.append_copy(find(element));
  std::set<pugi::xml_node> copied;
  copy_referred(root, shown.append_child("defs"), copied);
  freeze_animations(root, time);
  // Comes after the copying, as it looks up the target of a <use> in this document. It is given
  // the copy because that inherits from the new root and group.
  fonts_.require_art_fonts(copy);

  std::ostringstream text;
  // Indentation could add spaces between the spans of a text.
  document.save(text, "", pugi::format_raw);
  return text.str();
}

}  // namespace brinco::bake
