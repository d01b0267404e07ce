/*
 * Turns a level file into a Level: a room with one flat list of placements, and the x of its
 * phrases and beats. Every placement goes through add(), which also shows it to the timeline, so a
 * speed portal shifts the beats that come after it. For that reason a phrase's gates are read
 * before the start of the next phrase is worked out. Grid blocks are only gathered as cells at
 * first, and become placements once all the phrases are read.
 */
#include "game/levels/level_file.hpp"

#include <fmt/core.h>
#include <cmath>
#include <sstream>

#include "engine/content_files.hpp"
#include "game/common/kinds.hpp"
#include "game/common/measures.hpp"
#include "game/levels/masonry.hpp"
#include "game/levels/timeline.hpp"

namespace brinco::game {
namespace {

constexpr char kEmpty = '.';
constexpr char kBlock = '#';
/// At the end of a row: the cell before it goes on until the next phrase.
constexpr char kGoesOn = '~';

// Also caps the stride of `every`, which is counted in columns.
constexpr int kMostBeats = 600;
constexpr int kMostFramesPerBeat = 30;
constexpr int kMostSteadiness = 8;
constexpr int kWidestMargin = 7;
constexpr std::size_t kMostPlacements = 50'000;

/// Just above the floor: a vehicle that has never fallen has no pull yet, and its first jump would
/// be higher than all the others.
constexpr Vec2 kVehicleStart{kVehicleX, kFloorTop - kVehicleSide / 2 - 2};
constexpr double kGateY = kFloorTop / 2;
/// Beyond the level end, for the last phrase to run on into while the banner stands.
constexpr int kRunOutColumns = 20;

using Placements = std::vector<Placement>;

// A name with an empty list gets no entry, so a grid or gate that uses it fails as unknown.
std::map<std::string, Placements> read_entries(const Content& content, const Value& table) {
  std::map<std::string, Placements> entries;
  for (const auto& [name, value] : table.entries()) {
    for (const Value& item : value.items()) entries[name].push_back(read_placement(content, item));
  }
  return entries;
}

// A line break at the very end adds no row, as getline yields nothing after it.
std::vector<std::string> rows_of(const Value& grid) {
  std::istringstream text(grid.text());
  std::vector<std::string> rows;
  for (std::string row; std::getline(text, row);) rows.push_back(row);
  if (rows.size() != kGridRows) grid.fail(fmt::format("a grid has {} rows", kGridRows));
  return rows;
}

/// The columns of the level's grid that a phrase may fill.
struct Span {
  int first = 0;
  int width = 0;
};

// Serves for one level: read() moves the layout and the level out, so read_level makes a new
// reader each time.
class LevelReader {
 public:
  LevelReader(const Content& content, const Legend& legend, const Value& file)
      : content_(content), legend_(legend), file_(file) {}

  Level read(std::string name) {
    file_.allow_keys({"frames_per_beat", "beats", "steadiness", "margin", "music", "vehicle",
                      "background", "intro", "place", "phrase"});
    level_.frames_per_beat = file_["frames_per_beat"].integer(1, kMostFramesPerBeat);
    level_.steadiness = file_["steadiness"].integer(1, kMostSteadiness);
    if (const auto margin = file_.find("margin")) level_.margin = margin->integer(0, kWidestMargin);
    // Needed before any phrase is read, because read_beat checks against it.
    beats_ = file_["beats"].integer(1, kMostBeats);

    add_what_every_level_starts_with();
    // Before the phrases, so that a speed portal placed for the whole level already counts when
    // their beats are turned into columns.
    for (const Value& item : file_.items_of("place")) add(read_placement(content_, item));
    read_phrases(file_.items_of("phrase"));
    // Waits for the last phrase, since a wall may run across the border between two phrases and
    // each piece depends on its neighbours.
    for (const Placement& block : lay_blocks(blocks_, accents_)) add(block);
    // Works from the whole layout, so it must follow the blocks. It returns a list of its own,
    // which lets add() grow the layout meanwhile.
    for (const Placement& guard : wall_guards(content_, layout_)) add(guard);
    add({O_FINAL_LEVEL_01, {{x_at_beat(beats_), kGateY}}});
    // Last, so that it finds the level end and the coins that practice does without.
    add({O_PRACTICA_SISTEM});

    // Both ends are included: 4 beats give 5 values. All portals must be in the timeline by now.
    for (int beat = 0; beat <= beats_; ++beat) level_.beat_xs.push_back(x_at_beat(beat));
    const double length = (column_at_beat(beats_) + kRunOutColumns + 1) * kCellSide;
    // A short level is still made wide enough to hold the last floor strip.
    level_.room = {std::move(name),
                   {std::max(length, kFloorStripXs.back() + kCellSide), kLevelView.y},
                   kLevelView,
                   read_name(content_.backgrounds, file_["background"], "background"),
                   std::move(layout_)};
    return std::move(level_);
  }

 private:
  // Beats may be fractions: beat 2.5 at 20 frames per beat is frame 50.
  double x_at_beat(double beat) const { return timeline_.x_at(beat * level_.frames_per_beat); }
  // Rounds to the nearest column, because a column's centre, not its left edge, lies at column *
  // kCellSide. An x of 10.4 cells is in column 10, and 10.6 in column 11.
  int column_at_beat(double beat) const {
    return static_cast<int>(std::lround(x_at_beat(beat) / kCellSide));
  }

  // The one way into the layout. A placement that went round it would escape the limit and, if it
  // were a speed portal, leave the later beats in the wrong place.
  void add(const Placement& placement) {
    if (layout_.size() == kMostPlacements) file_.fail("this level holds too many objects");
    timeline_.notice(content_, placement);
    layout_.push_back(placement);
  }

  void add_about(Vec2 centre, const Placements& placements) {
    // Taken by value, so that the legend's own entries stay relative to the centre for their next
    // use.
    for (Placement placement : placements) {
      placement.at.position += centre;
      add(placement);
    }
  }

  void add_what_every_level_starts_with() {
    // First, so that every other create handler sees the run state as a level starts with it.
    add({O_CONTROL_DE_BOTONES});
    add({read_name(content_.kinds, file_["music"], "kind")});
    for (const KindId kind : {O_TEMA, O_BRILLO, O_CONTROL_PARTICULAS}) add({kind});
    add({O_ENTRADA_LEVEL, {}, read_name(content_.sprites, file_["intro"], "sprite")});
    for (const double x : kFloorStripXs) add({O_PISO_31, {{x, kFloorOriginY}}});
    add({read_name(content_.kinds, file_["vehicle"], "kind"), {kVehicleStart}});
  }

  double read_beat(const Value& beat) const {
    if (beat.number() < 0 || beat.number() > beats_) beat.fail("this beat is not in the level");
    return beat.number();
  }

  void read_phrases(const std::vector<Value>& phrases) {
    for (auto phrase = phrases.begin(); phrase != phrases.end(); ++phrase) {
      phrase->allow_keys({"name", "beat", "gates", "grid", "place"});
      // Found before this phrase's own gates are read, so they cannot move its start.
      const int first = column_at_beat(read_beat((*phrase)["beat"]));
      level_.phrases.push_back({(*phrase)["name"].text(), first * kCellSide});
      // The gates may change the speed, and with it where the next phrase begins.
      for (const Value& gate : phrase->items_of("gates")) read_gate(gate, first);

      const int end = phrase + 1 == phrases.end() ? column_at_beat(beats_) + kRunOutColumns
                                                  : column_at_beat(read_beat(phrase[1]["beat"]));
      // Catches phrases that are out of order, and also two beats so close that they round to the
      // same column.
      if (end <= first) phrase->fail("the next phrase must begin after this one");
      const Span span{first, end - first};
      if (const auto grid = phrase->find("grid")) read_grid(*grid, span);
      for (const Value& item : phrase->items_of("place")) read_placed(item, span);
    }
  }

  /// `[column, name, ...]`
  void read_gate(const Value& gate, int first_column) {
    const std::vector<Value> items = gate.items();
    if (items.size() < 2) gate.fail("expected [column, \"gate\", ...]");
    // Counted from the phrase's first column, and may be a fraction: 2.5 in a phrase that starts
    // at column 40 gives 42.5 cells.
    const Vec2 centre{(first_column + items[0].number()) * kCellSide, kGateY};
    for (auto name = items.begin() + 1; name != items.end(); ++name) {
      const auto found = legend_.gates.find(name->text());
      if (found == legend_.gates.end()) name->fail("the legend has no gate '" + name->text() + "'");
      add_about(centre, found->second);
    }
  }

  void read_grid(const Value& grid, Span span) {
    const std::vector<std::string> rows = rows_of(grid);
    for (int row = 0; row < kGridRows; ++row) {
      std::string cells = rows[row];
      // A lone mark has no cell before it to carry on, so it is left in place and read as an
      // ordinary symbol.
      const bool goes_on = cells.size() > 1 && cells.back() == kGoesOn;
      if (goes_on) cells.pop_back();
      // Only filled cells count as too many. With a width of 4, "##...." fits and "....#" does
      // not.
      if (cells.find_first_not_of(kEmpty, span.width) != std::string::npos) {
        grid.fail(fmt::format("only {} columns fit before the next phrase", span.width), row + 1);
      }
      // Cuts surplus empty cells or fills the row up. With a width of 6, "##.#~" becomes "##.###",
      // and "##.#" becomes "##.#..".
      cells.resize(span.width, goes_on ? cells.back() : kEmpty);
      for (int column = 0; column < span.width; ++column) {
        // Columns are made level-wide here, so that blocks of adjoining phrases meet as
        // neighbours.
        read_cell(cells[column], {span.first + column, row}, grid);
      }
    }
  }

  void read_cell(char symbol, Cell cell, const Value& grid) {
    if (symbol == kEmpty) return;
    if (symbol == kBlock) {
      blocks_.insert(cell);
      return;
    }
    const auto found = legend_.cells.find({symbol});
    if (found == legend_.cells.end()) {
      grid.fail(fmt::format("the legend has no cell '{}'", symbol), cell.row + 1);
    }
    // The legend places this cell's objects itself; the cell is noted only so that lay_blocks
    // counts it as a neighbour.
    if (std::ranges::count(found->second, OP_09, &Placement::kind) > 0) accents_.insert(cell);
    add_about(cell.centre(), found->second);
  }

  void read_placed(const Value& item, Span span) {
    item.allow_keys(
        {"kind", "picture", "scale", "angle", "column", "beat", "every", "row", "top", "bottom"});
    // Comes first, since read_height measures the picture with the kind and transform that this
    // returns.
    Placement placement = read_look(content_, item);
    placement.at.position.y = read_height(item, placement);
    for (const double x : read_xs(item, span)) {
      placement.at.position.x = x;
      add(placement);
    }
  }

  // Beats give places in the level, columns places in the phrase. An item may use both, and the
  // beats are listed first.
  std::vector<double> read_xs(const Value& item, Span span) const {
    std::vector<double> xs;
    for (const Value& beat : item.items_of("beat")) xs.push_back(x_at_beat(read_beat(beat)));
    for (const Value& column : item.items_of("column")) {
      xs.push_back((span.first + column.number()) * kCellSide);
    }
    if (xs.empty()) item.fail("'column' or 'beat' is missing");
    // Repeats only from the last x in the list, and stops short of the next phrase. In a span of
    // columns 40 to 55, column 2 with every 4 gives 42, 46, 50 and 54.
    if (const auto every = item.find("every")) {
      const double stride = every->integer(1, kMostBeats) * kCellSide;
      const double end = (span.first + span.width) * kCellSide;
      while (xs.back() + stride < end) xs.push_back(xs.back() + stride);
    }
    return xs;
  }

  /// The centre of a `row`, or the picture's `top` or `bottom` on the line above a row.
  double read_height(const Value& item, const Placement& placement) const {
    const auto top = item.find("top");
    const auto bottom = item.find("bottom");
    // Rows are given by number and placed by their middle: row 3 lies at 3.5 cells.
    if (!top && !bottom) return (item["row"].number() + 0.5) * kCellSide;

    // A picture given in the item takes precedence over the kind's own.
    const auto sprite =
        placement.picture ? placement.picture : content_.kinds[placement.kind].sprite;
    if (!sprite) item.fail("this kind has no picture to go by");
    const Box picture = placement.at.apply(content_.sprites[*sprite].bounds);
    // If both are given, top wins. The origin need not be the middle of the picture: where
    // picture.top is -20, it ends up 20 below the line.
    return top ? top->number() * kCellSide - picture.top
               : bottom->number() * kCellSide - picture.bottom;
  }

  const Content& content_;
  const Legend& legend_;
  Value file_;
  Level level_;
  int beats_ = 0;
  Timeline timeline_;
  Placements layout_;
  // Sets, so a cell counts once however often it is noted.
  std::set<Cell> blocks_;
  std::set<Cell> accents_;
};

}  // namespace

Legend read_legend(const Content& content, const Value& file) {
  file.allow_keys({"cells", "gates"});
  return {read_entries(content, file["cells"]), read_entries(content, file["gates"])};
}

Level read_level(const Content& content, const Legend& legend, std::string name,
                 const Value& file) {
  return LevelReader(content, legend, file).read(std::move(name));
}

}  // namespace brinco::game
