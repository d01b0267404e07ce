/*
 * Turns the state of a player's world into one line of JSON. The helpers each build one part, and
 * report filters the instances by kind and puts the parts together. Keys come out in the order
 * they are written here, because Json is the ordered variant. A report is not a pure read: it
 * takes the player's pending requests, so a second report straight after lists none of them.
 */
#include "replay/report.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace brinco::replay {
namespace {

using namespace engine;
using Json = nlohmann::ordered_json;

/// Whole numbers print without a fraction, and a negative zero as 0.
Json number(double value) {
  // An infinity equals its own truncation, so only the bound keeps it, like other values too large
  // for the integer, away from the cast. 3.0 becomes 3 and 2.5 stays 2.5.
  const bool whole = value == std::trunc(value) && std::abs(value) < 1e15;
  return whole ? Json(static_cast<std::int64_t>(value)) : Json(value);
}

Json describe(const World& world, const Instance& instance) {
  const Box box = world.box_of(instance);
  // A braced list made up of pairs that start with a string becomes an object; the four numbers of
  // the box have no names and become an array.
  return {{"kind", world.kind_of(instance).name},
          {"x", number(instance.position.x)},
          {"y", number(instance.position.y)},
          {"hspeed", number(instance.speed.x)},
          {"vspeed", number(instance.speed.y)},
          {"gravity", number(instance.gravity)},
          {"gravity_direction", number(instance.gravity_direction)},
          {"sprite", instance.sprite ? world.content().sprites[*instance.sprite].name : ""},
          {"frame", instance.frame},
          {"xscale", number(instance.scale.x)},
          {"yscale", number(instance.scale.y)},
          {"angle", number(instance.angle)},
          {"blend", instance.blend},
          {"box", {number(box.left), number(box.top), number(box.right), number(box.bottom)}}};
}

Json globals_of(const World& world) {
  Json globals = Json::object();
  // Values are stored without names and matched to the content's list by position, so both must
  // have the same order and length. The texts below are paired in the same way and land in the
  // same object.
  auto value = world.state().globals.begin();
  for (const Global& global : world.content().globals) globals[global.name] = *value++;
  auto text = world.state().texts.begin();
  for (const TextGlobal& global : world.content().texts) globals[global.name] = *text++;
  return globals;
}

Json sounds_of(const World& world) {
  Json playing = Json::array();
  for (std::size_t sound = 0; sound < world.content().sounds.size(); ++sound) {
    if (world.sounds().is_playing(static_cast<SoundId>(sound))) playing.push_back(sound);
  }
  return playing;
}

}  // namespace

std::string report(Player& player, const std::vector<KindId>& kinds) {
  const World& world = player.world();
  Json instances = Json::array();
  world.state().instances.each([&](const Instance& instance) {
    if (kinds.empty() || std::ranges::count(kinds, instance.kind) > 0) {
      instances.push_back(describe(world, instance));
    }
  });
  const std::optional<RoomId> room = world.state().room;
  const View& view = world.view();
  // An indent of -1 keeps the output on one line, and the replace handler substitutes invalid
  // UTF-8 in a string where the default would throw.
  return Json{{"frame", player.frame()},
              {"room", room ? Json(world.content().rooms[*room].name) : Json()},
              {"view",
               {{"x", number(view.position.x)},
                {"y", number(view.position.y)},
                {"angle", number(view.angle)}}},
              {"full_screen", world.full_screen()},
              {"globals", globals_of(world)},
              {"sounds", sounds_of(world)},
              {"requests", player.take_requests()},
              {"instances", std::move(instances)}}
      .dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace brinco::replay
