/*
 * Reads a score and its band file as two layers, with the score on top, and builds plain structs
 * from them. Layers looks keys up from the top down, and its inside steps into a nested table in
 * both files at once. The patterns are parsed before the sections, whose lines are sequences of
 * them. Text in the notation goes through parse, so that a mistake is reported at its place in the
 * file.
 */
#include "bake/sound/score.hpp"

#include <fmt/core.h>
#include <set>

#include "engine/data_file.hpp"

namespace brinco::bake {
namespace {

using engine::Value;

constexpr double kDefaultGate = 0.9;
constexpr int kMiddleC = 60;
constexpr int kMostBars = 64;
constexpr int kLongestBeat = 2 * kFramesPerSecond;
constexpr int kLongestRing = 10 * kFramesPerSecond;

/// Every other key of a section is the name of a player.
const std::set<std::string> kSectionKeys{"name", "bars", "chords", "scale", "transpose", "grooves"};

/// Tables laid over one another: a key is taken from the topmost that has it.
class Layers {
 public:
  explicit Layers(std::vector<Value> top_first) : tables_(std::move(top_first)) {}

  const std::vector<Value>& tables() const { return tables_; }

  std::optional<Value> find(std::string_view key) const {
    for (const Value& table : tables_) {
      if (const auto value = table.find(key)) return value;
    }
    return std::nullopt;
  }

  // Needs at least one table. A key that none has is asked of the topmost, whose own lookup then
  // deals with it.
  Value operator[](std::string_view key) const {
    const auto value = find(key);
    return value ? *value : tables_.front()[key];
  }

  // Tables without the key drop out, so the result may be empty, which is how read_section notices
  // an unknown player.
  Layers inside(std::string_view key) const {
    std::vector<Value> inner;
    for (const Value& table : tables_) {
      if (const auto value = table.find(key)) inner.push_back(*value);
    }
    return Layers(inner);
  }

  std::map<std::string, Value> entries() const {
    std::map<std::string, Value> entries;
    for (const Value& table : tables_) {
      // std::map::insert keeps an entry that is already there, so the upper table wins.
      for (const auto& entry : table.entries()) entries.insert(entry);
    }
    return entries;
  }

  double number_or(std::string_view key, double otherwise) const {
    const auto value = find(key);
    return value ? value->number() : otherwise;
  }

  bool is_set(std::string_view key) const {
    const auto value = find(key);
    return value && value->flag();
  }

 private:
  std::vector<Value> tables_;
};

/// Runs a parser of the notation on a text, adding the text's place to any complaint.
template <typename Parser, typename... Arguments>
auto parse(const Value& text, Parser parser, const Arguments&... arguments) {
  // Only the exception type of the notation's parsers is turned into a complaint here; others pass
  // through.
  try {
    return parser(text.text(), arguments...);
  } catch (const std::invalid_argument& mistake) {
    text.fail(mistake.what());
  }
}

// Settings merge one by one: a score may change only the level and keep the band's instrument.
// Keys are checked in each layer, not just the top one.
Player read_player(const Layers& seat) {
  for (const Value& table : seat.tables()) {
    table.allow_keys({"instrument", "floor", "second_voice", "gate", "strum", "level", "pan",
                      "reverb", "echo", "pump"});
  }
  return {
      .instrument = seat["instrument"].text(),
      .floor = seat.find("floor") ? parse(seat["floor"], parse_pitch) : kMiddleC,
      .second_voice = seat.is_set("second_voice"),
      .gate = seat.number_or("gate", kDefaultGate),
      .strum = seat.number_or("strum", 0),
      .level = seat.number_or("level", 0),
      .pan = seat.number_or("pan", 0),
      .reverb = seat.number_or("reverb", 0),
      .echo = seat.number_or("echo", 0),
      .pump = seat.number_or("pump", 0),
  };
}

PatternBook read_patterns(const Layers& patterns) {
  PatternBook book;
  for (const auto& [name, text] : patterns.entries()) book[name] = parse(text, parse_pattern);
  return book;
}

/// A later groove overrides an earlier one, and the section itself all of them.
Layers over_its_grooves(const Value& section, const Layers& grooves) {
  std::vector<Value> tables{section};
  for (const Value& name : section.items_of("grooves")) {
    const auto groove = grooves.find(name.text());
    if (!groove) name.fail(fmt::format("unknown groove '{}'", name.text()));
    // Each groove goes in right behind the section: for a and then b, the order is section, b, a.
    tables.insert(tables.begin() + 1, *groove);
  }
  return Layers(tables);
}

Section read_section(const Value& table, const Layers& song, const PatternBook& book) {
  Section section;
  // Read first, as the chords and each line have to fill this many bars.
  section.bars = table["bars"].integer(1, kMostBars);
  section.scale = parse(table.find("scale").value_or(song["scale"]), parse_scale);
  section.chords = parse(table["chords"], parse_progression, section.bars);
  if (const auto shift = table.find("transpose")) {
    section.transpose = shift->integer(-kOctave, kOctave);
  }
  // The section's own table is among the layers, so its settings turn up here as well and are
  // skipped by name. Lines come out in the order of the players' names, as std::map sorts them.
  for (const auto& [name, sequence] : over_its_grooves(table, song.inside("grooves")).entries()) {
    if (kSectionKeys.contains(name)) continue;
    const Layers seat = song.inside("players").inside(name);
    if (seat.tables().empty()) sequence.fail(fmt::format("unknown player '{}'", name));
    section.lines.push_back(
        {read_player(seat), parse(sequence, parse_sequence, book, section.bars).steps});
  }
  return section;
}

}  // namespace

Score load_score(const std::filesystem::path& score_file, const std::filesystem::path& band_file) {
  const engine::DataFile own(score_file);
  const engine::DataFile band(band_file);
  own.root().allow_keys({"frames_per_beat", "loops", "ring_frames", "loudness", "scale", "players",
                         "patterns", "grooves", "section"});
  const Layers song({own.root(), band.root()});

  Score score;
  score.frames_per_beat = song["frames_per_beat"].integer(1, kLongestBeat);
  score.loops = song.is_set("loops");
  score.ring_frames = song["ring_frames"].integer(1, kLongestRing);
  score.loudness = song["loudness"].number();
  const PatternBook book = read_patterns(song.inside("patterns"));
  for (const Value& section : song["section"].items()) {
    score.sections.push_back(read_section(section, song, book));
  }
  return score;
}

// A section of 8 bars at 30 frames per beat takes 8 * 4 * 30 = 960 frames.
int written_frames(const Score& score) {
  int bars = 0;
  for (const Section& section : score.sections) bars += section.bars;
  return bars * kBeatsPerBar * score.frames_per_beat;
}

}  // namespace brinco::bake
