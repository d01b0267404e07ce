// The pictures of the menus that answer no input.

#include "game/common/saves.hpp"
#include "game/common/sprites.hpp"
#include "game/menus/frames.hpp"
#include "game/menus/menus.hpp"

namespace brinco::game {
namespace {

constexpr Vec2 kTitlePosition{683, 100};
constexpr Vec2 kScrollPosition{825, 200};
constexpr double kScrollScale = 0.7;

Handler move_to(Vec2 place) {
  return [place](World&, Instance& self) { self.jump_to(place); };
}

void define_title(Kind& title) {
  title.create = frame_by_world();
  title.room_start = move_to(kTitlePosition);
}

/// The scroll under the title.
void define_scroll(Kind& scroll) {
  scroll.create = in_order([](World& world, Instance&) { world.save(TABLA_SAVES.menu); },
                           frame_by_world(), scale_to(kScrollScale));
  scroll.room_start = move_to(kScrollPosition);
}

}  // namespace

void define_menu_pictures(KindBook& kinds) {
  // These two show the picture that the room gives them.
  kinds.define_bare(O_PICTURE);
  kinds.define_bare(O_TEXT).create = english_first();

  define_title(kinds.define(O_TITTE, sprite::S_TITTLE));
  define_scroll(kinds.define(O_BOTON_FEPO, sprite::S_BOTON_BRAQ));
  kinds.define(O_DECO_MENU_01, sprite::S_DECO_MENU_01).create = frame_by_world();
  kinds.define(S_TESSARIN_COMING, sprite::sprite711).create = english_first();
  kinds.define(O_INFO_LOL, sprite::sprite704).create = spanish_first();
  // The glitter around the world switch, and a firework.
  kinds.define(O_MENU_NIGTHMARE);
  kinds.define(object651).animation_end = destroy_self;
}

}  // namespace brinco::game
