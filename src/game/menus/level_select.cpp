// A page of four levels, of which one is shown at a time. Everything follows global::levelxd.

#include "game/common/build_settings.hpp"
#include "game/common/level_object.hpp"
#include "game/common/level_table.hpp"
#include "game/common/sprites.hpp"
#include "game/menus/frames.hpp"
#include "game/menus/menus.hpp"

namespace brinco::game {
namespace {

// Levels count from 1, so the pages hold 1 to 4 and 5 to 8.
constexpr int kLevelsOnPage = 4;
constexpr Vec2 kFirstSlot{525, 150};
constexpr Vec2 kSlotPitch{105, 0};

struct Arrow {
  KindId kind;
  SpriteId look;
  int direction;
  /// The level at which the page ends in that direction.
  int last_level;

  // The sign of the product serves both directions. At level 2 the back arrow gives (1 - 2) * -1 =
  // 1 and works; at level 4 the next arrow gives 0 and does not.
  bool enabled(const World& world) const {
    return (last_level - world[global::levelxd]) * direction > 0;
  }
};

// One pair for each page. Their limits keep the arrows from leading from one page to the other.
constexpr std::array<Arrow, 4> kArrows{{
    {O_BACK_LEVEL, sprite::S_BACK_LEVEL, -1, 1},
    {O_NEXT_LEVEL, sprite::sprite697, 1, 4},
    {O_BACK_LEVEL_1, sprite::S_BACK_LEVEL, -1, 5},
    {O_NEXT_LEVEL_1, sprite::sprite697, 1, 8},
}};

void define_arrow(KindBook& kinds, const Arrow& arrow) {
  Kind& kind = kinds.define(arrow.kind, arrow.look);
  kind.create = kind.step = [arrow](World& world, Instance& self) {
    if (arrow.enabled(world)) {
      self.animate(arrow.look);
    } else {
      self.play(sprite::sprite693);
    }
  };
  kind.begin_step = tint;
  // Tested here as well, because the dimmed look does not stop a click, and levelxd must not leave
  // the page.
  kind.released_over = [arrow](World& world, Instance&) {
    if (arrow.enabled(world)) world[global::levelxd] += arrow.direction;
  };
}

// The kind of run is set at every start, so a practice run does not carry over into a normal one.
// Without a selected level, nothing happens.
Handler start_level(int run) {
  return [run](World& world, Instance&) {
    if (const LevelRow* level = selected_level(world)) {
      world[global::practicaxd] = run;
      world.go_to(level->room);
    }
  };
}

void open_video(World& world, Instance&) {
  if (const auto* page = row_of(build_settings::kLevelVideos, world[global::levelxd], 1)) {
    world.request(Request::Type::kOpenPage, *page);
  }
}

void show_name(World& world, Instance& self) {
  // Frames count from 0, so level 1 shows frame 0.
  if (selected_level(world)) self.hold_frame(world[global::levelxd] - 1);
}

void show_whether_completed(World& world, Instance& self) {
  if (!selected_level(world)) return;
  // Unlike the frames, nlvl is indexed by the level number itself. The check above must come
  // first, as it keeps a number without a level from being used as an index.
  self.hold_frame(world[global::nlvl[world[global::levelxd]]] == 0 ? 0 : 1);
}

void move_to_slot(World& world, Instance& self) {
  if (!selected_level(world)) return;
  // Level 7 is the third on its page: (7 - 1) % 4 = 2, which gives x = 525 + 2 * 105 = 735.
  self.position = kFirstSlot + kSlotPitch * ((world[global::levelxd] - 1) % kLevelsOnPage);
}

}  // namespace

void define_level_select(KindBook& kinds) {
  for (const Arrow& arrow : kArrows) define_arrow(kinds, arrow);

  Kind& name = kinds.define(O_LEVELS_NAME, sprite::s_nombre_lelve);
  name.create = name.step = show_name;
  name.released_over = start_level(kNormalRun);

  Kind& practice = kinds.define(O_PRACTICE_LEVELS, sprite::S_BOTON_PRACTICA);
  practice.create = frame_by_world();
  practice.released_over = start_level(kPracticeRun);

  Kind& video = kinds.define(O_YT_GAMEPLAY, sprite::S_YT_GAMEPLAY);
  video.create = frame_by_world();
  video.released_over = open_video;

  Kind& highlight = kinds.define(object466);
  highlight.create = highlight.step = move_to_slot;

  kinds.define(O_GG_01, sprite::S_GG_XD).step = show_whether_completed;
  kinds.define(O_BASE_TITILEES_LEVELS, sprite::S_BASE_TITILEES_LEVELS).create = frame_by_world();
}

}  // namespace brinco::game
