#include "platform/asset_folder.hpp"

#include <fmt/core.h>

#include "platform/sdl.hpp"

namespace brinco::platform {

std::filesystem::path find_asset_folder() {
  const Owned<char, SDL_free> base(or_throw(SDL_GetBasePath(), "cannot find the program's folder"));
  const std::filesystem::path home = base.get();
  // Both are relative to the program, so that a build or an installation can be moved as a whole.
  const std::filesystem::path installed = (home / BRINCO_INSTALLED_ASSETS).lexically_normal();
  const std::filesystem::path built = (home / BRINCO_BUILT_ASSETS).lexically_normal();
  for (const auto& folder : {built, installed}) {
    if (std::filesystem::is_directory(folder)) return folder;
  }
  throw std::runtime_error(
      fmt::format("the assets are neither in {} nor in {}", built.string(), installed.string()));
}

}  // namespace brinco::platform
