#pragma once

#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>

#include "bake/art/text_fonts.hpp"
#include "engine/geometry.hpp"

namespace brinco::bake {

/// An SVG sheet, joined with the sheets and style sheets that it refers to. The joining is done
/// here because the renderer follows no reference out of a sheet's folder, and would neither style
/// nor animate a part of another file. Everything throws std::runtime_error on a faulty sheet.
class Sheet {
 public:
  explicit Sheet(const std::filesystem::path& path);

  /// A self-contained, still SVG document that shows `window` of one element at `time` (0 to 1).
  /// A faded one holds it all in a group of the class `faded`, which the sheet's style dresses.
  /// Throws if a text of it would be drawn in a font that is not the art's.
  std::string picture(const std::string& element, const engine::Box& window, double time,
                      bool faded) const;

  /// Every file that was read.
  const std::set<std::filesystem::path>& sources() const { return sources_; }

 private:
  void load(const std::filesystem::path& path);
  void adopt(pugi::xml_node element, const std::filesystem::path& file);
  std::string qualify(const std::string& reference, const std::filesystem::path& file);
  std::string prefix_of(const std::filesystem::path& file) const;
  std::string resolve_style(const std::string& css, const std::filesystem::path& file);
  pugi::xml_node find(const std::string& id) const;
  void copy_referred(pugi::xml_node from, pugi::xml_node defs,
                     std::set<pugi::xml_node>& copied) const;

  std::filesystem::path path_;
  std::map<std::filesystem::path, pugi::xml_document> documents_;
  std::set<std::filesystem::path> sources_;
  /// Ids of other files have a prefix, so that two files may use the same one.
  std::map<std::string, pugi::xml_node> elements_;
  std::string style_;
  TextFonts fonts_;
};

}  // namespace brinco::bake
