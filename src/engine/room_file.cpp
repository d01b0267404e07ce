/*
 * Turns a room's data file into a Room, finding its background by name and flattening nested parts
 * into one list of placements. A part's text has its blanks filled in before it is parsed, and its
 * list is read by the same code as the room's own. Offsets add up on the way down.
 */
#include "engine/room_file.hpp"

#include "engine/content_files.hpp"

namespace brinco::engine {
namespace {

/// Only a part that takes itself in goes deeper.
constexpr int kDeepestPart = 8;

std::string fill_in(std::string text, const Value& words) {
  for (const auto& [name, value] : words.entries()) {
    const std::string blank = '{' + name + '}';
    const std::string word = value.text();
    // The search goes on after the inserted word, so a word that contains its own blank cannot
    // loop for ever.
    for (auto at = text.find(blank); at != text.npos; at = text.find(blank, at + word.size())) {
      text.replace(at, blank.size(), word);
    }
  }
  return text;
}

struct LayoutReader {
  const Content& content;
  std::filesystem::path parts;
  std::vector<Placement>& placements;

  void read_list(const Value& root, Vec2 origin, int depth) {
    for (const Value& item : root.items_of("place")) {
      if (item.find("part")) {
        read_part(item, origin, depth + 1);
      } else {
        // A placement at x = 10 in a part taken in at x = 683 ends up at 693.
        placements.emplace_back(read_placement(content, item)).at.position += origin;
      }
    }
  }

  void read_part(const Value& item, Vec2 origin, int depth) {
    item.allow_keys({"part", "x", "y", "with"});
    // The room's own list has depth 0, so parts may nest eight deep and a ninth fails.
    if (depth > kDeepestPart) item.fail("this part takes itself in");
    const std::filesystem::path file = parts / (item["part"].text() + ".toml");
    if (!std::filesystem::exists(file)) item.fail("there is no part " + file.string());

    const auto words = item.find("with");
    const DataFile part(words ? fill_in(read_text(file), *words) : read_text(file), file.string());
    part.root().allow_keys({"place"});
    read_list(part.root(), origin + Vec2{item.number_or("x", 0), item.number_or("y", 0)}, depth);
  }
};

}  // namespace

Room read_room(const Content& content, const std::filesystem::path& file) {
  const DataFile data(file);
  const Value root = data.root();
  root.allow_keys({"size", "background", "place"});
  Room room{file.stem().string(), root["size"].pair(), root["size"].pair()};
  if (room.size.x < 1 || room.size.y < 1) root["size"].fail("a size must be positive");
  if (const auto name = root.find("background")) {
    room.background = read_name(content.backgrounds, *name, "background");
  }
  LayoutReader{content, file.parent_path() / "parts", room.placements}.read_list(root, {}, 0);
  return room;
}

}  // namespace brinco::engine
