/*
 * Clicks the toggles of the settings room and checks their effect on the globals, the toggle's
 * picture, the sound, the display, the saved file and the levels entered later. Toggles are
 * clicked twice where both directions matter, so the tests do not depend on how a setting starts.
 */
#include "game/common/sounds.hpp"
#include "menu_play.hpp"

namespace brinco::game {
namespace {

Play in_settings(Storage* storage = nullptr) {
  Play play = in_menu(kWorld1, storage);
  click_through(play, {O_SETTINGS});
  return play;
}

TEST(Settings, EachToggleFlipsItsOwnSettingShowsItAndSavesIt) {
  const std::pair<KindId, GlobalId> cases[]{
      {C_CAPA_01, global::capa[1]}, {C_CAPA_02, global::capa[2]}, {C_CAPA_03, global::capa[3]},
      {C_CAPA_04, global::capa[4]}, {C_EFECTOS, global::efect},   {C_FONDO, global::fondo_1},
      {C_GLOW, global::glow},       {C_ENEMIGOS, global::migos},  {C_FULLSCREEN, global::full},
      {C_SONIDO, global::audio},    {C_ESPANOL, global::idioma},  {C_LOWDETAIL, global::low}};
  for (const auto& [toggle, setting] : cases) {
    SCOPED_TRACE(name_of(toggle));
    MemoryStorage storage;
    Play play = in_settings(&storage);
    for (int click = 0; click < 2; ++click) {
      std::vector<int> expected = play.world().state().globals;
      // Flipping one entry in a copy of all the globals makes the comparison fail if the click
      // touches any other global as well.
      expected[index_of(setting)] ^= 1;
      play.click(toggle);
      EXPECT_EQ(play.world().state().globals, expected);
      // A toggle is lit, frame 1, while its setting is 0, and dark, frame 0, while it is 1.
      EXPECT_EQ(play.the(toggle).frame, 1 - play[setting]);
      // A second game started on the same storage sees only what the click has saved, since the
      // first is still running.
      EXPECT_EQ(in_menu(kWorld1, &storage)[setting], play[setting]);
    }
  }
}

TEST(Settings, TheSongStopsAndComesBack) {
  Play play = in_settings();
  // The first click turns the sound off and the second turns it on again.
  for (const bool heard : {false, true}) {
    click_through(play, {C_SONIDO});
    EXPECT_EQ(play.is_playing(sound::MENU_010), heard);
  }
}

TEST(Settings, TheDisplayModeAppliesAtOnceAndAtTheNextStart) {
  MemoryStorage storage;
  Play play = in_settings(&storage);
  for (const bool full : {true, false}) {
    click_through(play, {C_FULLSCREEN});
    EXPECT_EQ(play.world().full_screen(), full);
    EXPECT_EQ(in_menu(kWorld1, &storage).world().full_screen(), full);
  }
}

TEST(Settings, TheLanguageReachesThePanelAndTheSignsOfALevel) {
  Play play = in_settings();
  EXPECT_EQ(play.the(PLANTILLA_SETTINGS).frame, 1);
  click_through(play, {C_ESPANOL});
  EXPECT_EQ(play.the(PLANTILLA_SETTINGS).frame, 0);
  EXPECT_EQ(play.the(S_TITTLE_SETTINGS).frame, 0);
  // The sign takes the language value itself as its frame, while the panel above goes the other
  // way, from 1 to 0, when Spanish is chosen.
  EXPECT_EQ(play.place(object667, {}).frame, kSpanish);
}

TEST(Settings, WhatAToggleNamesIsInALevelOnlyWhileItIsLit) {
  const std::pair<KindId, KindId> cases[]{{C_CAPA_01, O_ESP_06},
                                          {C_CAPA_02, O_COL_25},
                                          {C_GLOW, O_COL_09},
                                          {C_EFECTOS, O_CREA_01},
                                          {C_LOWDETAIL, OT_PISOS_01}};
  // The room is added to a copy, so the shared test content gains no room that other tests would
  // come upon.
  Content content = test_content();
  Room level = content.rooms[content.rooms.find("EMPTY").value()];
  level.name = "DRESSED";
  for (const auto& [toggle, thing] : cases) level.placements.push_back({thing, {kInMidAir}});
  const RoomId dressed = content.rooms.add(level);

  for (const auto& [toggle, thing] : cases) {
    replay::Player player(content);
    for (int click = 0; click < 2; ++click) {
      player.enter(room::M_SETTINGS_01);
      player.click(toggle);
      // The state is read off the toggle before the level is entered, so what the player sees in
      // the settings is what the level is held to.
      const bool lit = player.world().first(toggle)->frame == 1;
      player.enter(dressed);
      EXPECT_EQ(player.world().exists(thing), lit) << name_of(toggle);
    }
  }
}

}  // namespace
}  // namespace brinco::game
