// The buttons that lead from room to room, the links, and the padlock on a world.

#include "game/common/build_settings.hpp"
#include "game/common/rooms.hpp"
#include "game/common/sprites.hpp"
#include "game/menus/frames.hpp"
#include "game/menus/menus.hpp"

namespace brinco::game {
namespace {

constexpr double kPressedScale = 1.1;

/// Where the buttons of a world's menu lead.
struct WorldRow {
  int first_level;
  RoomId level_select;
  RoomId settings;
  RoomId skins;
  RoomId how_to_play;
};

constexpr std::array<WorldRow, 2> kWorlds{{
    {1, room::M_SELECT_LEVELS_00, room::M_SETTINGS_01, room::R_BALL_00, room::N_HOWTOPLAY_00},
    {5, room::M_SELECT_LEVELS_02, room::M_SETTINGS_02, room::R_BEATS_00, room::N_HOWTOPLAY_01},
}};

/// Where the world switch leads from each of the three worlds.
constexpr std::array kSwitchedWorlds{kWorld2, kWorld1, kWorld2};

constexpr std::array<std::pair<KindId, std::string_view>, 4> kLinks{{
    {O_FB, build_settings::kSocialPage},
    {O_TWIT, build_settings::kSecondSocialPage},
    {O_CP, build_settings::kStorePage},
    {O_YT, build_settings::kVideoChannel},
}};

/// What a padlock hides, and the flag that opens it.
struct Lock {
  KindId control;
  GlobalId open;
};

constexpr std::array<Lock, 3> kLocks{{
    {O_NIGTHMARE, global::nigth},
    {O_MENU_NIGTHMARE, global::nigth},
    {O_TESSARIN_LFIN, global::tessarin},
}};

/// Null in the coming-soon world, where the buttons that depend on the world do nothing.
const WorldRow* current_world(const World& world) {
  return row_of(kWorlds, world[global::menu], kWorld1);
}

void open_level_select(World& world, Instance&) {
  if (const WorldRow* row = current_world(world)) {
    world[global::levelxd] = row->first_level;
    world.go_to(row->level_select);
  }
}

void open_settings(World& world, Instance&) {
  if (const WorldRow* row = current_world(world)) world.go_to(row->settings);
}

void open_skins(World& world, Instance&) {
  world[global::tienda] = kChooseMode;
  if (const WorldRow* row = current_world(world)) world.go_to(row->skins);
}

void open_how_to_play(World& world, Instance&) {
  if (const WorldRow* row = current_world(world)) {
    world[global::practicaxd] = kPracticeRun;
    world.go_to(row->how_to_play);
  }
}

void switch_world(World& world, Instance&) {
  if (const int* other = row_of(kSwitchedWorlds, world[global::menu], kWorld1)) {
    world[global::menu] = *other;
    go_to_world_menu(world);
  }
}

void open_coming_soon(World& world, Instance&) {
  world[global::menu] = kComingSoonWorld;
  world.go_to(room::M_TESSARIN_COMING);
}

void end_system(World& world, Instance&) {
  world.request(Request::Type::kExit);
}

Handler open_shop(RoomId page) {
  return [page](World& world, Instance&) {
    world[global::tienda] = kBuyMode;
    world.go_to(page);
  };
}

Handler turn_page(int steps) {
  return [steps](World& world, Instance&) { world.go_along(steps); };
}

/// The how-to-play button carries its own words: both worlds in English, then both in Spanish.
void show_world_and_language(World& world, Instance& self) {
  if (!is_flag(world[global::idioma])) return self.hold_frame(self.frame);
  const int first = world[global::idioma] == kSpanish ? static_cast<int>(kWorlds.size()) : 0;
  frame_by(global::menu, kWorld1, {first, first + 1})(world, self);
}

/// A button that grows while it is pressed.
struct BOTON_MENU {
  Handler look;
  Handler action;
};

void make_menu_button(Kind& kind, const BOTON_MENU& button) {
  kind.create = button.look;
  kind.pressed_over = scale_to(kPressedScale);
  kind.released = scale_to(1);
  kind.released_over = button.action;
}

void define_menu_buttons(KindBook& kinds) {
  const Handler by_world = frame_by_world();
  make_menu_button(kinds.define(O_PLAY, sprite::S_PLAY), {by_world, open_level_select});
  make_menu_button(kinds.define(O_SETTINGS, sprite::S_SETTTING), {by_world, open_settings});
  make_menu_button(kinds.define(O_COBS, sprite::S_ICONS), {by_world, open_skins});
  make_menu_button(kinds.define(O_HOW, sprite::S_HOW), {show_world_and_language, open_how_to_play});
  make_menu_button(kinds.define(O_NIGTHMARE, sprite::S_NIGTHMARE),
                   {frame_by(global::menu, kWorld1, {0, 1, 1}), switch_world});
  make_menu_button(kinds.define(O_TESSARIN_LFIN), {.action = open_coming_soon});
  make_menu_button(kinds.define(O_EXIT, sprite::S_EXIT), {by_world, end_system});
}

void define_back_button(Kind& back) {
  back.create = frame_by_world();
  back.released_over = [](World& world, Instance&) { go_to_world_menu(world); };
  back.key_released[Key::kEscape] = back.released_over;
  back.key_released[Key::kBackspace] = back.released_over;
}

void open_or_hide(World& world, Instance& padlock) {
  const Probe probe(world, padlock);
  for (const Lock& lock : kLocks) {
    world.each(lock.control, [&](Instance& control) {
      if (!padlock.alive || !probe.touches(control)) return;
      world.destroy(world[lock.open] == 1 ? padlock : control);
    });
  }
}

/// It is laid over what it locks, so one of the two is gone before the room is first drawn. It does
/// not wait for the collisions: a release in the room's first frame would reach the control first.
void define_padlock(Kind& padlock) {
  padlock.create = english_first();
  padlock.begin_step = open_or_hide;
}

}  // namespace

void define_navigation(KindBook& kinds) {
  define_menu_buttons(kinds);
  define_back_button(kinds.define(O_ATRAS_MENU, sprite::sprite583));
  define_padlock(kinds.define(O_CANDANDO));

  kinds.define(O_SHOP).released_over = open_shop(room::M_TIENDA_001);
  kinds.define(object644).released_over = open_shop(room::M_TIENDA_002);
  kinds.define(O_INFO).released_over = [](World& world, Instance&) { world.go_to(room::M_INFO); };
  kinds.define(O_BACK_ROOM).released_over = turn_page(-1);
  kinds.define(O_NEXT_ROOM).released_over = turn_page(1);
  for (const auto& [link, address] : kLinks) {
    kinds.define(link).released_over = [page = address](World& world, Instance&) {
      world.request(Request::Type::kOpenPage, page);
    };
  }
}

}  // namespace brinco::game
