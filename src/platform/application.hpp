#pragma once

#include <functional>

#include "engine/session.hpp"
#include "platform/card.hpp"
#include "platform/frame_clock.hpp"
#include "platform/interstitials.hpp"
#include "platform/messages.hpp"
#include "platform/mixer.hpp"
#include "platform/window.hpp"

namespace brinco::platform {

/// What the platform has to be told about the game that it presents.
struct Presentation {
  std::string title;
  engine::SpriteId icon{};
  /// The sprites that the room just entered may come to show.
  std::function<std::vector<engine::SpriteUse>(const engine::World&)> sprites_of_room;
  std::function<Card::Look(const engine::World&)> card;
  std::function<Language(const engine::World&)> language;
  /// Whether a message box would cost no play here: in a menu, say, but not in a level.
  std::function<bool(const engine::World&)> at_rest;
};

/// Plays a session in a window: input goes in, pictures, sound and requests come out.
class Application {
 public:
  /// The session must have run up to the first room that is to be seen. The notices are shown
  /// whenever the game is at rest, the first time as soon as the window opens.
  Application(engine::Session& session, const std::filesystem::path& assets,
              Presentation presentation, std::shared_ptr<Notices> notices);

  /// Returns when the game asks to end, the window is closed, or SIGINT or SIGTERM arrives.
  void run();

 private:
  void handle_events();
  void play_due_frames();
  void present_world();
  void carry_out(const engine::Request& request);
  void load_textures();
  void open_card();
  void close_card();
  void show_notices();

  engine::Session& session_;
  engine::World& world_;
  Presentation presentation_;
  std::shared_ptr<Notices> notices_;
  Window window_;
  Mixer mixer_;
  InputQueue input_;
  FrameClock clock_;
  Interstitials interstitials_;
  std::optional<Card> card_;
  engine::Picture picture_;
  std::optional<engine::RoomId> loaded_room_;
  std::vector<engine::SpriteUse> room_sprites_;
  bool ending_ = false;
};

}  // namespace brinco::platform
