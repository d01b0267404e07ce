/*
 * Turns fuzz input into a state or a room and plays it for a few frames with clicks. A reader's
 * own kind of error becomes an empty optional and that input is skipped, while other exceptions
 * reach the caller. Each frame played is drawn, and its stamps are checked against the sprites
 * they name.
 */
#include "fuzz/trials.hpp"

#include "engine/canvas.hpp"
#include "engine/snapshot.hpp"
#include "game/game.hpp"
#include "game/levels/level_file.hpp"
#include "replay/player.hpp"

namespace brinco::fuzz {
namespace {

using namespace engine;

/// Long enough for a death and its restart.
constexpr int kSnapshotFrames = 24;
/// A level may be huge, and its first frames already run every handler that it places.
constexpr int kLevelFrames = 3;
constexpr int kFramesBetweenClicks = 3;

void play(replay::Player& player, int frames) {
  Picture picture;
  player.point(player.world().view().size * 0.5);
  for (int frame = 0; frame < frames; ++frame) {
    // The button goes down on frames 0, 3, 6 and so on, and is up between them, so that each press
    // is a new one.
    frame % kFramesBetweenClicks == 0 ? player.down() : player.up();
    player.tick();
    draw_and_check(player.world(), picture);
  }
  // The result is not needed: the call is made to see that it copes with the world as play left
  // it.
  game::sprites_needed(player.world());
}

std::optional<State> decode_if_sound(std::string_view file) try {
  return decode_snapshot(content(), file);
} catch (const SnapshotError&) {
  return std::nullopt;
}

std::optional<Room> read_if_sound(std::string_view text) try {
  static const game::Legend kLegend = game::read_legend(
      content(), DataFile(std::filesystem::path(BRINCO_ASSET_DIR) / "levels/legend.toml").root());
  return game::read_level(content(), kLegend, "TRIAL", DataFile(text, "trial").root()).room;
} catch (const DataError&) {
  return std::nullopt;
}

}  // namespace

const Content& content() {
  static const Content kContent = replay::load_content_with_empty_room(BRINCO_ASSET_DIR);
  return kContent;
}

void draw_and_check(const World& world, Picture& picture) {
  draw(world, picture);
  for (const Stamp& stamp : picture.stamps) {
    const Sprite& sprite = world.content().sprites[stamp.sprite];
    // A sprite with 4 pictures allows 0 to 3.
    if (stamp.picture < 0 || stamp.picture >= sprite.pictures) {
      throw std::logic_error("a stamp shows a picture that " + sprite.name + " lacks");
    }
  }
}

void try_snapshot(std::string_view bytes) {
  for (const std::string& file : {std::string(bytes), seal_snapshot(bytes)}) {
    const std::optional<State> state = decode_if_sound(file);
    if (!state) continue;
    replay::Player player(content());
    player.world().adopt(*state);
    play(player, kSnapshotFrames);
  }
}

void try_level(std::string_view text) {
  std::optional<Room> room = read_if_sound(text);
  if (!room) return;
  // The room goes into a copy, since the shared content serves later trials too. The copy is
  // declared before the player, and so outlives it.
  Content with_level = content();
  const RoomId id = with_level.rooms.add(std::move(*room));
  replay::Player player(with_level);
  player.enter(id);
  play(player, kLevelFrames);
}

}  // namespace brinco::fuzz
