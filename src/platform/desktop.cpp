#include "platform/desktop.hpp"

#include "platform/report.hpp"
#include "platform/sdl.hpp"

namespace brinco::platform {

std::optional<std::filesystem::path> find_save_folder(const std::string& program) {
  const Owned<char, SDL_free> folder(SDL_GetPrefPath("", program.c_str()));
  if (folder) return folder.get();
  report(SdlError("cannot save anything").what());
  return std::nullopt;
}

void open_page(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0) report(SdlError("cannot open " + address).what());
}

}  // namespace brinco::platform
