#pragma once

#include <filesystem>
#include <optional>
#include <string>

// What the player's desktop provides. A failure is reported, and play goes on.
namespace brinco::platform {

/// The program's own folder under $XDG_DATA_HOME or ~/.local/share. It may not exist yet.
std::optional<std::filesystem::path> find_save_folder(const std::string& program);

/// Shows a page in the system's browser. No shell sees the address.
void open_page(std::string address);

}  // namespace brinco::platform
