/*
 * Reads TOML files and checks values as they are taken out. DataFile parses a whole text into a
 * table and hands out its root as a Value; `find`, `[]` and `items` lead from there to further
 * Values. A Value is a bare pointer into that table, so it must not be used once the DataFile is
 * gone. Wrong types and ranges end in `fail`, which throws a DataError with the file and line.
 */
#include "engine/data_file.hpp"

#include <fmt/core.h>
#include <cmath>
#include <fstream>
#include <sstream>

namespace brinco::engine {
namespace {

/// No measure in a data file comes near this; a larger one is a mistake.
constexpr double kLargestNumber = 1e6;

}  // namespace

bool Value::flag() const {
  if (!node_->is_boolean()) fail("expected true or false");
  return node_->as_boolean()->get();
}

double Value::number() const {
  const std::optional<double> value = node_->value<double>();
  // TOML allows nan, for which any such comparison is false; testing `<=` and negating it refuses
  // nan along with numbers that are too large.
  if (!value || !(std::abs(*value) <= kLargestNumber)) fail("expected a number up to a million");
  return *value;
}

int Value::integer(int lowest, int highest) const {
  // `as_integer` gives null for 3.0 as well as for a text. The range is checked on the 64-bit
  // value, before the cast could cut it.
  const auto* value = node_->as_integer();
  if (!value || value->get() < lowest || value->get() > highest) {
    fail(fmt::format("expected a whole number from {} to {}", lowest, highest));
  }
  return static_cast<int>(value->get());
}

std::string Value::text() const {
  if (!is_text()) fail("expected a text");
  return node_->as_string()->get();
}

Vec2 Value::pair() const {
  if (!is_list()) return {number(), number()};
  const std::vector<Value> numbers = items();
  if (numbers.size() != 2) fail("expected two numbers");
  return {numbers[0].number(), numbers[1].number()};
}

Box Value::box() const {
  const std::vector<Value> sides = items();
  if (sides.size() != 4) fail("expected [left, top, right, bottom]");
  const Box box{sides[0].number(), sides[1].number(), sides[2].number(), sides[3].number()};
  // Equal sides are refused too, so width and height are above 0.
  if (box.left >= box.right || box.top >= box.bottom) fail("this box is empty");
  return box;
}

std::vector<Value> Value::items() const {
  if (!is_list()) return {*this};
  std::vector<Value> items;
  for (const toml::node& item : *node_->as_array()) items.emplace_back(item);
  return items;
}

std::optional<Value> Value::find(std::string_view key) const {
  const toml::node* value = table().get(key);
  return value ? std::optional(Value(*value)) : std::nullopt;
}

Value Value::operator[](std::string_view key) const {
  const std::optional<Value> value = find(key);
  if (!value) fail(fmt::format("'{}' is missing", key));
  return *value;
}

double Value::number_or(std::string_view key, double otherwise) const {
  // The fallback stands in for an absent key; a value of the wrong type still throws.
  const std::optional<Value> value = find(key);
  return value ? value->number() : otherwise;
}

std::vector<Value> Value::items_of(std::string_view key) const {
  const std::optional<Value> value = find(key);
  return value ? value->items() : std::vector<Value>{};
}

std::vector<std::pair<std::string, Value>> Value::entries() const {
  std::vector<std::pair<std::string, Value>> entries;
  for (const auto& [key, value] : table()) entries.emplace_back(key.str(), Value(value));
  return entries;
}

void Value::allow_keys(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, value] : table()) {
    if (std::ranges::find(keys, key.str()) == keys.end()) {
      Value(value).fail(fmt::format("unknown key '{}'", key.str()));
    }
  }
}

void Value::fail(std::string_view problem, int lines_down) const {
  const toml::source_region& source = node_->source();
  throw DataError(fmt::format("{}:{}: {}", source.path ? *source.path : "",
                              static_cast<int>(source.begin.line) + lines_down, problem));
}

const toml::table& Value::table() const {
  if (!node_->is_table()) fail("expected a table");
  return *node_->as_table();
}

std::string read_text(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw DataError(fmt::format("{}: cannot be read", path.string()));
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

DataFile::DataFile(const std::filesystem::path& path) : DataFile(read_text(path), path.string()) {}

DataFile::DataFile(std::string_view text, std::string_view name) {
  try {
    table_ = toml::parse(text, name);
  } catch (const toml::parse_error& error) {
    // Turned into a DataError so that callers have one type to catch for unreadable and malformed
    // files.
    throw DataError(fmt::format("{}:{}: {}", name, error.source().begin.line, error.description()));
  }
}

std::vector<std::filesystem::path> data_files_in(const std::filesystem::path& folder) {
  std::error_code error;
  std::vector<std::filesystem::path> files;
  // If the folder cannot be opened, the iterator is at its end at once and the loop is skipped;
  // the error is thrown below.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
    if (entry.path().extension() == ".toml") files.push_back(entry.path());
  }
  if (error) throw DataError(fmt::format("{}: {}", folder.string(), error.message()));
  // Directories are listed in no fixed order, so without sorting the load order could differ
  // between machines.
  std::ranges::sort(files);
  return files;
}

}  // namespace brinco::engine
