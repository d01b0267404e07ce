/*
 * Parses patterns, sequences of named patterns and chord progressions into steps and spans placed
 * in beats. A bar lasts four beats, divided equally among its symbols or chords. What
 * parse_pattern returns can go into a PatternBook, where parse_sequence looks patterns up to
 * repeat and join them. A sequence or progression that cannot fill its section exactly is refused.
 */
#include "bake/sound/notation.hpp"

#include <fmt/core.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <regex>
#include <stdexcept>

#include "bake/sound/text.hpp"

namespace brinco::bake {
namespace {

/// Any other number of symbols in a bar is taken for a slip of the pen.
constexpr std::array<std::size_t, 8> kBarDivisions{1, 2, 4, 8, 12, 16, 24, 32};

constexpr double kLoud = 1.0;
constexpr double kNormal = 0.8;
constexpr double kSoft = 0.5;
constexpr double kCrescendoStart = 0.35;

std::vector<std::string> symbols_of(const std::string& bar) {
  // Spaces are not needed between symbols: x.x. reads as four. Only characters that no other
  // alternative takes reach the last group, which marks them as stray.
  static const std::regex kSymbol(R"(([A-G][#b]?\d|[1-9RTVO*])[!?]?|[Xxo.\-]|(\S))");
  constexpr int kStrayGroup = 2;
  std::vector<std::string> symbols;
  for (std::sregex_iterator match(bar.begin(), bar.end(), kSymbol), end; match != end; ++match) {
    if ((*match)[kStrayGroup].matched) {
      throw std::invalid_argument(fmt::format("stray '{}' in the bar '{}'", match->str(), bar));
    }
    symbols.push_back(match->str());
  }
  if (std::ranges::find(kBarDivisions, symbols.size()) == kBarDivisions.end()) {
    throw std::invalid_argument(fmt::format("the bar '{}' has {} steps", bar, symbols.size()));
  }
  return symbols;
}

Step make_step(const std::string& symbol, double beat, double length) {
  const std::string unmarked = symbol.substr(0, symbol.size() - 1);
  if (symbol == "X") return {"x", beat, length, kLoud};
  if (symbol == "o") return {"x", beat, length, kSoft};
  if (symbol.ends_with('!')) return {unmarked, beat, length, kLoud};
  if (symbol.ends_with('?')) return {unmarked, beat, length, kSoft};
  return {symbol, beat, length, kNormal};
}

// Steps are shifted by the bars already there, so whole.bars may grow only after the loop: a piece
// joined to two bars starts at beat 8.
void append(Pattern& whole, const Pattern& piece) {
  for (Step step : piece.steps) {
    step.beat += whole.bars * kBeatsPerBar;
    whole.steps.push_back(step);
  }
  whole.bars += piece.bars;
}

Pattern repeated(const Pattern& pattern, int times) {
  Pattern whole;
  for (int turn = 0; turn < times; ++turn) append(whole, pattern);
  return whole;
}

// Multiplies, so accents survive. At beat 4 of two bars the factor is 0.675, which takes a normal
// step from 0.8 to 0.54.
void apply_crescendo(Pattern& pattern) {
  for (Step& step : pattern.steps) {
    step.velocity *= std::lerp(kCrescendoStart, 1.0, step.beat / (pattern.bars * kBeatsPerBar));
  }
}

Pattern parse_item(const std::string& item, const PatternBook& book) {
  static const std::regex kItem(R"((\w+)(?:\*(\d{1,2}))?(<)?)");
  std::smatch match;
  if (!std::regex_match(item, match, kItem) || !book.contains(match.str(1))) {
    throw std::invalid_argument(fmt::format("unknown pattern '{}'", item));
  }
  const auto& times = match[2];
  const auto& crescendo = match[3];
  // Two digits at most keep std::stoi in range. The crescendo comes after the repeats, so it rises
  // once across all of them.
  Pattern pattern = repeated(book.at(match.str(1)), times.matched ? std::stoi(times.str()) : 1);
  if (crescendo.matched) apply_crescendo(pattern);
  return pattern;
}

[[noreturn]] void refuse_length(int written, int bars) {
  throw std::invalid_argument(fmt::format("{} bars do not fit a section of {}", written, bars));
}

int times_to_fill(int written, int bars) {
  // Zero is tested first because the remainder would divide by it.
  if (written == 0 || bars % written != 0) refuse_length(written, bars);
  return bars / written;
}

}  // namespace

Pattern parse_pattern(const std::string& text) {
  Pattern pattern;
  // Kept from bar to bar, so a hold can cross a bar line. While it is true, the last step is the
  // one to lengthen; a rest ends that.
  bool sounding = false;
  for (const std::string& bar : bars_of(text)) {
    const std::vector<std::string> symbols = symbols_of(bar);
    const double length = kBeatsPerBar / static_cast<double>(symbols.size());
    for (int index = 0; const std::string& symbol : symbols) {
      const double beat = pattern.bars * kBeatsPerBar + length * index++;
      if (symbol == "-") {
        if (!sounding) throw std::invalid_argument(fmt::format("nothing to hold in '{}'", bar));
        pattern.steps.back().length += length;
        continue;
      }
      sounding = symbol != ".";
      if (sounding) pattern.steps.push_back(make_step(symbol, beat, length));
    }
    ++pattern.bars;
  }
  return pattern;
}

// With one-bar patterns and 8 bars, "call*2 ... roll" puts call in the first two bars, then
// silence, and roll at beat 28. A second "..." goes to parse_item and is refused there.
Pattern parse_sequence(const std::string& text, const PatternBook& book, int bars) {
  Pattern opening;
  std::optional<Pattern> close;
  for (const std::string& item : words_of(text)) {
    if (item == "..." && !close) {
      close.emplace();
    } else {
      append(close ? *close : opening, parse_item(item, book));
    }
  }
  if (!close) return repeated(opening, times_to_fill(opening.bars, bars));

  // Otherwise the close would start before the opening has ended.
  if (opening.bars + close->bars > bars) refuse_length(opening.bars + close->bars, bars);
  opening.bars = bars - close->bars;
  append(opening, *close);
  return opening;
}

// "C | F G7" over 4 bars runs twice: C holds beats 0 to 4, F 4 to 6, G7 6 to 8, then again from 8.
std::vector<ChordSpan> parse_progression(const std::string& text, int bars) {
  const std::vector<std::string> written = bars_of(text);
  std::vector<ChordSpan> spans;
  double beat = 0;
  for (int turns = times_to_fill(static_cast<int>(written.size()), bars); turns > 0; --turns) {
    for (const std::string& bar : written) {
      const std::vector<std::string> names = words_of(bar);
      const double length = kBeatsPerBar / static_cast<double>(names.size());
      for (const std::string& name : names) {
        spans.push_back({parse_chord(name), beat, beat + length});
        beat += length;
      }
    }
  }
  return spans;
}

}  // namespace brinco::bake
