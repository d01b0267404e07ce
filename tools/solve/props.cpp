#include "solve/props.hpp"

#include <fmt/format.h>
#include <cmath>
#include <set>

#include "game/common/kinds.hpp"

namespace brinco::solve {
namespace {

/// A picture that has a faded twin is a prop's, and the twin is the one to show on the path.
bool looks_solid(const World& world, const Instance& instance) {
  if (instance.kind != object425 || !instance.sprite) return false;
  const std::string& name = world.content().sprites[*instance.sprite].name;
  return world.content().sprites.find(name + std::string(kFadedSuffix)).has_value();
}

/// Where along the level, to the pixel, and which picture.
using Prop = std::pair<double, std::string>;

/// Each prop in full colour that some vehicle overlaps now.
std::vector<Prop> props_in_the_way(const World& world) {
  std::vector<Box> vehicles;
  world.state().instances.each([&](const Instance& instance) {
    if (kVehicles.contains(instance.kind)) vehicles.push_back(world.box_of(instance));
  });
  std::vector<Prop> found;
  world.state().instances.each([&](const Instance& prop) {
    if (!looks_solid(world, prop)) return;
    const Box drawn = world.extent_of(prop);
    if (std::ranges::none_of(vehicles, [&](const Box& box) { return box.overlaps(drawn); })) return;
    found.emplace_back(std::round(prop.position.x + world.state().backdrop.travelled),
                       world.content().sprites[*prop.sprite].name);
  });
  return found;
}

}  // namespace

Verdict check_props(const Course& course, const Inputs& run) {
  World world(course.content());
  world.enter(course.room());
  std::set<Prop> overlaps;
  for (const Input& input : run) {
    world.run_frame(input);
    std::ranges::copy(props_in_the_way(world), std::inserter(overlaps, overlaps.end()));
  }
  std::vector<std::string> findings;
  for (const auto& [x, picture] : overlaps) {
    findings.push_back(fmt::format("{} at {}", picture, course.where(x)));
  }
  const std::string title = "no prop that looks solid stands in the winning run's way";
  if (findings.empty()) return {true, title};
  return {false, fmt::format("{}\n    {}", title, fmt::join(findings, "\n    "))};
}

}  // namespace brinco::solve
