#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace brinco::test {

/// Throws if the file cannot be read.
inline std::string bytes_of(const std::filesystem::path& path) {
  std::string bytes(std::filesystem::file_size(path), '\0');
  std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes));
  return bytes;
}

}  // namespace brinco::test
