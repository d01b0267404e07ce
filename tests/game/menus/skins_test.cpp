/*
 * Follows each skin of each vehicle from the shop through the chooser into a level, then tries
 * single clicks at the edges of the buying rule. Both tests reach a tile with page_to and
 * recognise the result by its sprite; the second also starts another game on the same storage to
 * see what was saved.
 */
#include <fmt/core.h>

#include "game/common/vehicle_table.hpp"
#include "menu_play.hpp"

namespace brinco::game {
namespace {

// Builds the tile's name from the row's prefix and a two-digit number, so number 7 ends in _07.
KindId member(const VehicleRow& row, int number) {
  return test_content().kinds.find(fmt::format("{}_{:02}", row.tiles, number)).value();
}

/// Opens the chooser or the shop from the menu of world 1, and pages on to a tile.
void page_to(Play& play, KindId entrance, KindId tile) {
  play.enter(room::MENU_00);
  click_through(play, {entrance});
  while (!play.has(tile)) click_through(play, {O_NEXT_ROOM});
}

/// Which skin of its families an instance shows, or 0.
int skin_on(const Instance& instance, const VehicleRow& row) {
  for (int skin = 1; skin <= kSkinCount; ++skin) {
    for (const SpriteId family : {row.family, row.inverted_family.value_or(row.family)}) {
      // The skins of a family are consecutive sprites starting at skin 1, so skin 7 is the
      // family's first sprite plus 6.
      if (instance.sprite == offset(family, skin - 1)) return skin;
    }
  }
  return 0;
}

// The game is taken by value: the level is played in a copy, and the caller's game stays in the
// chooser.
void expect_worn_in_a_level(Play play, const VehicleRow& row, int skin) {
  play.enter_empty_room();
  play.lay_floor();
  play.place(row.kind, kOnFloor);
  play.place(row.portal, kInMidAir + Vec2{500, 0});
  play.tick(2);
  EXPECT_EQ(skin_on(play.the(row.kind), row), skin);
  // The portals of these two vehicles show skin 1 whatever is worn.
  const bool portal_takes_skin = row.kind != P_OJO && row.kind != P_VORBA;
  EXPECT_EQ(skin_on(play.the(row.portal), row), portal_takes_skin ? skin : 1);
}

TEST(Skins, EveryOneCanBeBoughtIfLockedChosenAndWorn) {
  for (const VehicleRow& row : TABLA_VEHICULOS) {
    Play play = in_menu();
    // Counting down leaves skin 1 for last. It is worn from the start, so only after another skin
    // was worn does choosing it prove anything.
    for (int skin = kSkinCount; skin >= 1; --skin) {
      const KindId tile = member(row, skin);
      SCOPED_TRACE(name_of(tile));
      if (row.owned && skin > 5) {
        // Exactly the price, so the balance must end at 0.
        play[global::coinsxd] = 15;
        page_to(play, O_SHOP, tile);
        play.click(tile);
        EXPECT_EQ(play[global::coinsxd], 0);
      }
      page_to(play, O_COBS, tile);
      play.click(tile);
      EXPECT_EQ(skin_on(play.the(tile), row), skin);
      // Tile 0 of a family shows the skin now worn.
      EXPECT_EQ(skin_on(play.the(member(row, 0)), row), skin);
      expect_worn_in_a_level(play, row, skin);
    }
  }
}

TEST(Skins, AClickOnALockableTile) {
  const struct {
    const char* name;
    KindId entrance;
    int coins, owned;
    int coins_after, owned_after, worn_after;
  } cases[]{
      {"buys with just enough, and does not wear", O_SHOP, 15, 0, 0, 1, 1},
      {"does not buy with a coin too few", O_SHOP, 14, 0, 14, 0, 1},
      {"does not sell what is owned", O_SHOP, 20, 1, 20, 1, 1},
      {"does not buy in the chooser", O_COBS, 99, 0, 99, 0, 1},
      {"wears what is owned", O_COBS, 99, 1, 99, 1, 7},
  };
  const KindId tile = member(vehicle_row(P_BALL), 7);
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    MemoryStorage storage;
    Play play = in_menu(kWorld1, &storage);
    play[global::coinsxd] = each.coins;
    play[global::icoball[7]] = each.owned;
    page_to(play, each.entrance, tile);
    play.click(tile);
    EXPECT_EQ(play.sprite_of(tile), each.owned_after ? "S_BALL_7" : "S_ICONOS_CANDADO");
    if (!each.owned_after) {
      // A locked tile shows padlock frame 1 in the shop, where it can be bought, and frame 0 in
      // the chooser.
      EXPECT_EQ(play.the(tile).frame, each.entrance == O_SHOP ? 1 : 0);
    }

    // The first game never ends in order, so only the click can have saved this.
    Play next = in_menu(kWorld1, &storage);
    EXPECT_EQ(next[global::coinsxd], each.coins_after);
    EXPECT_EQ(next[global::icoball[7]], each.owned_after);
    EXPECT_EQ(next[global::player[1]], each.worn_after);
  }
}

}  // namespace
}  // namespace brinco::game
