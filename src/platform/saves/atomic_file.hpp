#pragma once

#include <fcntl.h>
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string_view>

namespace brinco::platform {

/// The steps of replacing a file. A test puts one that fails in the place of each.
struct FileCalls {
  std::function<int(const char*, int, mode_t)> open = ::open;
  std::function<ssize_t(int, const void*, size_t)> write = ::write;
  std::function<int(int)> sync = ::fsync;
  std::function<int(const char*, const char*)> rename = std::rename;
};

/// Leaves the file either as it was or holding all of `bytes`, whenever the process or the machine
/// stops. Makes the folder if need be. Throws std::system_error.
void replace_file(const std::filesystem::path& path, std::string_view bytes,
                  const FileCalls& calls = {});

}  // namespace brinco::platform
