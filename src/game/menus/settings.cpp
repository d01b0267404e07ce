// The toggles only flip their globals. Those that act are read where they matter.

#include "game/common/sprites.hpp"
#include "game/menus/frames.hpp"
#include "game/menus/menus.hpp"

namespace brinco::game {
namespace {

constexpr int kDarkFrame = 0;
constexpr int kLitFrame = 1;

constexpr std::array<std::pair<KindId, GlobalId>, 12> kToggles{{
    {C_SONIDO, global::audio},
    {C_FULLSCREEN, global::full},
    {C_LOWDETAIL, global::low},
    {C_ESPANOL, global::idioma},
    {C_CAPA_01, global::capa[1]},
    {C_CAPA_02, global::capa[2]},
    {C_GLOW, global::glow},
    {C_EFECTOS, global::efect},
    // Nothing else reads these four.
    {C_CAPA_03, global::capa[3]},
    {C_CAPA_04, global::capa[4]},
    {C_FONDO, global::fondo_1},
    {C_ENEMIGOS, global::migos},
}};

/// A toggle is lit while its setting is 0, so its label names what 0 stands for.
void define_toggle(Kind& toggle, GlobalId setting) {
  toggle.create = toggle.step = frame_by(setting, 0, {kLitFrame, kDarkFrame});
  toggle.released_over = [setting](World& world, Instance&) {
    if (is_flag(world[setting])) world[setting] = 1 - world[setting];
  };
}

void apply_display_mode(World& world, Instance&) {
  if (is_flag(world[global::full])) world.set_full_screen(world[global::full] == kFullScreen);
}

}  // namespace

void define_settings(KindBook& kinds) {
  for (const auto& [toggle, setting] : kToggles) {
    define_toggle(kinds.define(toggle, sprite::sprite582), setting);
  }
  kinds[C_FULLSCREEN].step = in_order(kinds[C_FULLSCREEN].step, apply_display_mode);

  // The restart saves the change, and starts the song again when the sound comes back on.
  kinds.define_bare(O_SETTINGS_CONTROL).released = [](World& world, Instance&) {
    world.restart_room();
  };

  kinds.define(S_TITTLE_SETTINGS, sprite::STITTLESETTINGS).step = spanish_first();
  Kind& panel = kinds.define(PLANTILLA_SETTINGS, sprite::SPLANTILLA_SETTINGS);
  panel.create = panel.step = spanish_first();
}

}  // namespace brinco::game
