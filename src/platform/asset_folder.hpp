#pragma once

#include <filesystem>

namespace brinco::platform {

/// Finds the baked assets of the running program, in the build folder or where it was installed.
/// Throws std::runtime_error if there are none.
std::filesystem::path find_asset_folder();

}  // namespace brinco::platform
