#pragma once

#include <toml++/toml.h>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.hpp"

namespace brinco::engine {

/// A missing or wrong data file. The message names the file and, where there is one, the line.
struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A value in a data file. Asking it for something that it is not throws a DataError.
class Value {
 public:
  explicit Value(const toml::node& node) : node_(&node) {}

  bool is_list() const { return node_->is_array(); }
  bool is_text() const { return node_->is_string(); }

  bool flag() const;
  double number() const;
  int integer(int lowest, int highest) const;
  std::string text() const;
  /// `[x, y]`, or one number for both.
  Vec2 pair() const;
  Box box() const;
  /// The items of a list; any other value is a list of one.
  std::vector<Value> items() const;

  std::optional<Value> find(std::string_view key) const;
  Value operator[](std::string_view key) const;
  double number_or(std::string_view key, double otherwise) const;
  /// The items under a key, or none where the key is absent.
  std::vector<Value> items_of(std::string_view key) const;
  std::vector<std::pair<std::string, Value>> entries() const;
  /// Refuses any other key, so that a misspelt one is not passed over in silence.
  void allow_keys(std::initializer_list<std::string_view> keys) const;

  /// `lines_down` points into a text of several lines.
  [[noreturn]] void fail(std::string_view problem, int lines_down = 0) const;

 private:
  const toml::table& table() const;

  const toml::node* node_;
};

/// A parsed TOML file. It owns the values that it hands out.
class DataFile {
 public:
  explicit DataFile(const std::filesystem::path& path);
  DataFile(std::string_view text, std::string_view name);

  Value root() const { return Value(table_); }

 private:
  toml::table table_;
};

/// The whole of a file, unparsed.
std::string read_text(const std::filesystem::path& path);

/// The TOML files in a folder and below it, in order of their paths.
std::vector<std::filesystem::path> data_files_in(const std::filesystem::path& folder);

}  // namespace brinco::engine
