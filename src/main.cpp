#include <CLI/CLI.hpp>

#include "game/common/globals.hpp"
#include "game/common/sprites.hpp"
#include "game/game.hpp"
#include "platform/application.hpp"
#include "platform/asset_folder.hpp"
#include "platform/desktop.hpp"
#include "platform/report.hpp"
#include "platform/saves/save_folder.hpp"

namespace brinco {
namespace {

constexpr int kBadUsage = 2;

constexpr const char* kControls = R"(Controls:
  Left mouse button or touch  Jump, fly or steer
  Escape or Backspace         Leave the level or menu
  Z                           Set a checkpoint in practice
  Delete                      Restart the game, in a menu

Progress is kept in $XDG_DATA_HOME/brinco, usually ~/.local/share/brinco.)";

platform::Presentation presentation() {
  return {.title = "Brinco",
          .icon = game::sprite::ICON,
          .sprites_of_room = game::sprites_needed,
          .card = [](const engine::World& world) {
            return platform::Card::Look{.face = game::sprite::AD_CARD,
                                        .picture = world[game::global::idioma],
                                        .close_button = game::sprite::AD_CLOSE};
          }};
}

void play() {
  const std::filesystem::path assets = platform::find_asset_folder();
  const engine::Content content = game::load_content(assets);
  std::optional<platform::SaveFolder> saves;
  if (const auto folder = platform::find_save_folder("brinco")) saves.emplace(content, *folder);

  // Start-up runs before there is a window, so that it opens in the mode that was saved.
  engine::Session session(content, saves ? &*saves : nullptr);
  session.start();
  while (!session.world().has_run()) session.tick({});

  platform::Application application(session, assets, presentation());
  // While the application stands, a second Ctrl-C cannot cut the last save short.
  const auto finish = [&] {
    session.finish();
    if (saves) saves->flush();
  };
  try {
    application.run();
  } catch (const std::exception&) {
    // An asset that turns out to be broken must not cost the player's progress.
    finish();
    throw;
  }
  finish();
}

}  // namespace
}  // namespace brinco

int main(int argc, char** argv) {
  CLI::App options("Brinco, a one-touch platformer played to music.", "brinco");
  options.set_version_flag("--version", "Brinco " BRINCO_VERSION);
  options.footer(brinco::kControls);
  try {
    options.parse(argc, argv);
    brinco::play();
    return EXIT_SUCCESS;
  } catch (const CLI::Success& request) {
    return options.exit(request);
  } catch (const CLI::ParseError& error) {
    brinco::platform::report(std::string(error.what()) + " (see --help)");
    return brinco::kBadUsage;
  } catch (const std::exception& error) {
    brinco::platform::report(error.what());
    return EXIT_FAILURE;
  }
}
