#include "platform/desktop.hpp"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/report.hpp"

// SDL offers both, but takes an empty $XDG_DATA_HOME for the root folder, and says that a page was
// opened where there is nothing to open it with.
namespace brinco::platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kOpener = "xdg-open";

/// An empty or relative value counts as none.
std::optional<fs::path> folder_named_by(const char* variable) {
  const char* value = std::getenv(variable);
  if (!value || !fs::path(value).is_absolute()) return std::nullopt;
  return value;
}

void await_opener(pid_t opener, const std::string& address,
                  const std::shared_ptr<Notices>& notices) {
  int status = 0;
  if (waitpid(opener, &status, 0) == opener && WIFEXITED(status) && WEXITSTATUS(status) != 0) {
    report({Notice::kPageNotOpened, fmt::format("cannot open {}: {} failed", address, kOpener),
            address},
           notices.get());
  }
}

}  // namespace

std::optional<fs::path> find_save_folder(const std::string& program, Notices* notices) {
  if (const auto data = folder_named_by("XDG_DATA_HOME")) return *data / program;
  if (const auto home = folder_named_by("HOME")) return *home / ".local/share" / program;
  report({Notice::kNoSaveFolder,
          "cannot save anything: neither XDG_DATA_HOME nor HOME names a folder"},
         notices);
  return std::nullopt;
}

void open_page(std::string address, std::shared_ptr<Notices> notices) {
  std::string program = kOpener;
  const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
  pid_t opener = 0;
  if (const int error =
          posix_spawnp(&opener, kOpener, nullptr, nullptr, arguments.data(), environ)) {
    report({Notice::kPageNotOpened,
            fmt::format("cannot open {}: {}: {}", address, kOpener, std::strerror(error)), address},
           notices.get());
    return;
  }
  // It may last as long as the browser does, so neither play nor the game's end waits for it.
  std::thread(await_opener, opener, std::move(address), std::move(notices)).detach();
}

}  // namespace brinco::platform
