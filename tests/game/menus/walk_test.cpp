// Walks the menus as a player who tries everything would, and judges the layouts by what it finds.

#include <fmt/core.h>

#include <deque>
#include <set>

#include "game/common/vehicle_table.hpp"
#include "menu_play.hpp"

namespace brinco::game {
namespace {

/// The least side of a control: 9 mm on a small phone.
constexpr double kFingertip = 80;

/// All that decides where a click leads.
struct Place {
  std::string room;
  int world;
  // Stays 0 in a room without a level name, so a levelxd left over from earlier does not split one
  // room into several places.
  int level;

  // The ordering lets places serve as keys of the map and the sets below.
  auto operator<=>(const Place&) const = default;
};

Place place_of(Play& play) {
  return {play.room_name(), play[global::menu],
          play.has(O_LEVELS_NAME) ? play[global::levelxd] : 0};
}

std::vector<Instance> controls_of(const World& world) {
  std::vector<Instance> controls;
  world.state().instances.each([&](const Instance& instance) {
    // A control is an instance whose kind reacts to a release over it.
    if (world.kind_of(instance).released_over) controls.push_back(instance);
  });
  return controls;
}

struct Visit {
  // The game as it stood on the first arrival, from which the tests set out again.
  Play play;
  std::set<Place> leads_to;
};

/// Every place that clicks and Escape lead to from the first menu, with every world open.
std::map<Place, Visit> walk() {
  Play start = in_menu();
  start[global::nigth] = start[global::tessarin] = 1;
  start.enter(room::MENU_00);
  start.tick();

  std::map<Place, Visit> visits;
  // A breadth-first search: games wait in the queue until their exits have been tried, and it ends
  // when no new place turns up.
  for (std::deque<Play> ahead{start}; !ahead.empty(); ahead.pop_front()) {
    // This reference stays valid while follow appends, because push_back on a deque does not move
    // its elements.
    Play& here = ahead.front();
    const auto [visit, is_new] = visits.try_emplace(place_of(here), Visit{here});
    // The same place can be queued more than once before its first visit; the later copies are
    // dropped here.
    if (!is_new) continue;
    const auto follow = [&, &exits = visit->second.leads_to](auto act) {
      // Each exit is tried on a fresh copy, so one click cannot affect the next.
      Play next = here;
      act(next);
      // Lets the room just reached run its first frame before it is told apart by place_of.
      next.tick();
      exits.insert(place_of(next));
      if (!visits.contains(place_of(next))) ahead.push_back(next);
    };
    for (const Instance& control : controls_of(here.world())) {
      follow([&](Play& play) { play.click(control.kind); });
    }
    if (here.has(O_CONTROL_DE_BOTONES)) follow([](Play& play) { play.type(Key::kEscape); });
  }
  return visits;
}

std::map<Place, Visit>& visits() {
  // The walk is done once and shared, so a test must act on a copy of a visit's game, never on the
  // game itself.
  static std::map<Place, Visit> found = walk();
  return found;
}

TEST(MenuWalk, ReachesEveryRoom) {
  std::set<std::string> unseen;
  for (const Room& room : test_content().rooms) unseen.insert(room.name);
  for (const auto& [place, visit] : visits()) unseen.erase(place.room);
  // Clicks and Escape do not lead to these two rooms; R_START is reached by the Delete key, which
  // the walk does not press.
  EXPECT_THAT(unseen, testing::UnorderedElementsAre("R_START", "EMPTY"));
}

TEST(MenuWalk, FindsAWayBackFromEveryRoom) {
  std::set<Place> safe{{"MENU_00", kWorld1, 0}};
  // Works backwards from the first menu: a place is safe once one of its exits is. The exchange
  // yields the count before the last pass, so the loop stops after a pass that added nothing.
  for (std::size_t known = 0; std::exchange(known, safe.size()) != safe.size();) {
    for (const auto& [place, visit] : visits()) {
      for (const Place& next : visit.leads_to) {
        if (safe.contains(next)) safe.insert(place);
      }
    }
  }
  for (const auto& [place, visit] : visits()) {
    EXPECT_TRUE(safe.contains(place)) << place.room << " under world " << place.world;
  }
}

TEST(MenuWalk, EveryInnerRoomIsLeftByTheBackButtonAndByBothKeys) {
  for (auto& [place, visit] : visits()) {
    // The backdrop is what marks an inner room; the other rooms are passed over.
    if (!visit.play.has(O_MENU_BACKDROP)) continue;
    std::array<Play, 3> ways{visit.play, visit.play, visit.play};
    ways[0].click(O_ATRAS_MENU);
    ways[1].type(Key::kEscape);
    ways[2].type(Key::kBackspace);
    for (const Play& way : ways) {
      // Worlds 2 and 3 share MENU_01 as the way back.
      EXPECT_EQ(way.room_name(), place.world == kWorld1 ? "MENU_00" : "MENU_01") << place.room;
    }
  }
}

TEST(MenuWalk, ControlsAreFingerSizedInSightAndApart) {
  for (const auto& [place, visit] : visits()) {
    const World& world = visit.play.world();
    const std::vector<Instance> controls = controls_of(world);
    for (auto control = controls.begin(); control != controls.end(); ++control) {
      SCOPED_TRACE(name_of(control->kind) + " in " + place.room);
      const Box box = world.box_of(*control);
      EXPECT_GE(std::min(box.size().x, box.size().y), kFingertip);
      EXPECT_TRUE(world.view().box().contains(box));
      // Stopping at the current control compares each pair once and no control with itself.
      for (auto other = controls.begin(); other != control; ++other) {
        EXPECT_FALSE(box.overlaps(world.box_of(*other))) << name_of(other->kind);
      }
    }
  }
}

TEST(MenuWalk, EachWorldReachesEveryFamilyInTheChooserAndEveryLockedSkinInTheShop) {
  // Names of the kinds seen, grouped by world and by the shop or chooser mode in force at the
  // time.
  std::map<std::pair<int, int>, std::set<std::string>> shown;
  for (const auto& [place, visit] : visits()) {
    visit.play.world().state().instances.each([&](const Instance& instance) {
      shown[{place.world, visit.play.world()[global::tienda]}].insert(name_of(instance.kind));
    });
  }
  for (const int world : {kWorld1, kWorld2}) {
    const std::set<std::string>& chooser = shown[{world, kChooseMode}];
    const std::set<std::string>& shop = shown[{world, kBuyMode}];
    for (const VehicleRow& row : TABLA_VEHICULOS) {
      for (int skin = 0; skin <= kSkinCount; ++skin) {
        const std::string member = fmt::format("{}_{:02}", row.tiles, skin);
        EXPECT_TRUE(chooser.contains(member)) << member << " under world " << world;
        // The shop is held only to the skins that start locked, those above 5 in a family with an
        // owned list.
        if (row.owned && skin > 5) {
          EXPECT_TRUE(shop.contains(member)) << member << " under world " << world;
        }
      }
    }
  }
}

TEST(MenuWalk, PagingStaysWithinTheChooserOrTheShop) {
  for (const auto& [place, visit] : visits()) {
    for (const KindId arrow : {O_BACK_ROOM, O_NEXT_ROOM}) {
      Play play = visit.play;
      if (!play.has(arrow)) continue;
      play.click(arrow);
      // The mode is read after the click, so the room is held to the mode the game is in once it
      // has paged.
      const std::string pages = play[global::tienda] == kBuyMode ? "M_TIENDA_" : "R_";
      EXPECT_THAT(play.room_name(), testing::StartsWith(pages)) << "from " << place.room;
    }
  }
}

}  // namespace
}  // namespace brinco::game
