#include <CLI/CLI.hpp>

#include "game/common/globals.hpp"
#include "game/common/level_table.hpp"
#include "game/common/sprites.hpp"
#include "game/game.hpp"
#include "platform/application.hpp"
#include "platform/asset_folder.hpp"
#include "platform/desktop.hpp"
#include "platform/messages.hpp"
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

/// A problem that ends the game, once the player's language is known.
struct Fatal : std::runtime_error {
  Fatal(const std::string& what, platform::Language spoken)
      : runtime_error(what), language(spoken) {}

  platform::Language language;
};

platform::Language language_of(const engine::World& world) {
  return world[game::global::idioma] == game::kSpanish ? platform::Language::kSpanish
                                                       : platform::Language::kEnglish;
}

platform::Presentation presentation() {
  return {.title = "Brinco",
          .icon = game::sprite::ICON,
          .sprites_of_room = game::sprites_needed,
          .card =
              [](const engine::World& world) {
                return platform::Card::Look{.face = game::sprite::AD_CARD,
                                            .picture = world[game::global::idioma],
                                            .close_button = game::sprite::AD_CLOSE};
              },
          .language = language_of,
          .at_rest =
              [](const engine::World& world) {
                const std::optional<engine::RoomId> room = world.state().room;
                return room && !game::is_played(*room);
              }};
}

/// Each in a box of its own. A save that failed is not tried again, as the game has ended.
void show_waiting(platform::Notices& notices, platform::Language language) {
  using platform::Notice;
  for (platform::Problem problem : notices.take()) {
    if (problem.notice == Notice::kSaveFailed) problem.notice = Notice::kSaveLost;
    platform::show(platform::message_box(problem, language));
  }
}

void play(const std::shared_ptr<platform::Notices>& notices) {
  const std::filesystem::path assets = platform::find_asset_folder();
  const engine::Content content = game::load_content(assets);
  std::optional<platform::SaveFolder> saves;
  if (const auto folder = platform::find_save_folder("brinco", notices.get())) {
    saves.emplace(content, *folder, platform::FileCalls{}, notices);
  }

  // Start-up runs before there is a window, so that it opens in the mode that was saved.
  engine::Session session(content, saves ? &*saves : nullptr);
  session.start();
  while (!session.world().has_run()) session.tick({});

  std::optional<platform::Application> application;
  // While the application stands, a second Ctrl-C cannot cut the last save short. What the window
  // had no moment to show, such as a last save that failed, is shown once it has gone.
  const auto finish = [&] {
    session.finish();
    if (saves) saves->flush();
    application.reset();
    show_waiting(*notices, language_of(session.world()));
  };
  try {
    application.emplace(session, assets, presentation(), notices);
    application->run();
  } catch (const std::exception& error) {
    // An asset that turns out to be broken must not cost the player's progress.
    finish();
    throw Fatal(error.what(), language_of(session.world()));
  }
  finish();
}

/// On standard error, and in a box for a player who started the game from no terminal.
int fail(const std::string& problem, platform::Language language) {
  const platform::Problem fatal{platform::Notice::kFatal, problem};
  platform::report(fatal.line);
  platform::show(platform::message_box(fatal, language));
  return EXIT_FAILURE;
}

}  // namespace
}  // namespace brinco

int main(int argc, char** argv) {
  CLI::App options("Brinco, a one-touch platformer played to music.", "brinco");
  options.set_version_flag("--version", "Brinco " BRINCO_VERSION);
  options.footer(brinco::kControls);
  try {
    options.parse(argc, argv);
    brinco::play(std::make_shared<brinco::platform::Notices>());
    return EXIT_SUCCESS;
  } catch (const CLI::Success& request) {
    return options.exit(request);
  } catch (const CLI::ParseError& error) {
    // Options are given only where there is a terminal to read this.
    brinco::platform::report(std::string(error.what()) + " (see --help)");
    return brinco::kBadUsage;
  } catch (const brinco::Fatal& error) {
    return brinco::fail(error.what(), error.language);
  } catch (const std::exception& error) {
    return brinco::fail(error.what(), brinco::platform::language_of_system());
  }
}
