#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/report.hpp"

// What the player's desktop provides. A failure is reported, and play goes on.
namespace brinco::platform {

/// The program's own folder under $XDG_DATA_HOME or ~/.local/share. It may not exist yet.
std::optional<std::filesystem::path> find_save_folder(const std::string& program,
                                                      Notices* notices = nullptr);

/// Shows a page in the system's browser. No shell sees the address. A failure may be reported
/// after the return, from another thread.
void open_page(std::string address, std::shared_ptr<Notices> notices = {});

}  // namespace brinco::platform
