/*
 * Drives an engine session frame by frame from one stored Input. Pointer and button keep their
 * last values until they are set again, while keys are cleared after every tick, so a key press
 * lasts one frame. The compound actions, boot and click, are built on tick, which also counts the
 * frames.
 */
#include "replay/player.hpp"

#include <stdexcept>

#include "game/common/measures.hpp"
#include "game/game.hpp"

namespace brinco::replay {
namespace {

using namespace engine;

constexpr Vec2 kEmptyRoomSize{20000, 500};

std::string in_words(const Request& request) {
  switch (request.type) {
    case Request::Type::kAdStart: return "ad-start";
    case Request::Type::kAdLoad: return "ad-load";
    case Request::Type::kAdShow: return "ad-show";
    case Request::Type::kOpenPage: return "open " + std::string(request.text);
    case Request::Type::kExit: break;
  }
  return "exit";
}

}  // namespace

Content load_content_with_empty_room(const std::filesystem::path& assets) {
  Content content = game::load_content(assets);
  content.rooms.add({"EMPTY", kEmptyRoomSize, game::kLevelView});
  return content;
}

Player::Player(const Content& content, Storage* storage) : session_(content, storage) {}

void Player::boot() {
  session_.start();
  while (!world().has_run()) tick();
}

void Player::click(KindId kind) {
  const Instance* target = world().first(kind);
  if (!target) throw std::runtime_error("no " + world().content().kinds[kind].name + " to click");
  // The stored pointer is in view coordinates, so the centre of the box is converted from the
  // room's.
  point(world().view().from_room(world().box_of(*target).centre()));
  down();
  // Without a tick between down and up, the session would never see the press.
  tick();
  up();
  tick();
}

void Player::tick(int frames) {
  for (int i = 0; i < frames; ++i) {
    session_.tick(input_);
    input_.keys = {};
    ++frame_;
  }
}

std::vector<std::string> Player::take_requests() {
  std::vector<std::string> requests;
  world().take_requests([&](const Request& request) { requests.push_back(in_words(request)); });
  return requests;
}

}  // namespace brinco::replay
