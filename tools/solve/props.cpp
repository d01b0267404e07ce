#include "solve/props.hpp"

#include <fmt/format.h>
#include <cmath>
#include <map>

#include "game/common/globals.hpp"
#include "game/common/kinds.hpp"

namespace brinco::solve {
namespace {

/// The kinds drawn as scenery, besides object425.
constexpr KindRange kSceneryKinds{O_ESP_03, O_COL_31};

/// The settings that hide layers of scenery, 0 to show them. A player may show them all.
constexpr std::array kSceneryLayers{global::capa[1], global::capa[2], global::glow};

bool is_scenery(const Instance& instance) {
  return (kSceneryKinds.contains(instance.kind) || instance.kind == object425) && instance.sprite;
}

/// A level object takes the theme's colour in its begin step, and scenery has no other.
bool takes_the_tint(const World& world, const Instance& piece) {
  return static_cast<bool>(world.kind_of(piece).begin_step);
}

/// A faded twin in its own colours. A tinted picture is painted white for the theme to multiply,
/// so its twin, paled toward white, shows the theme's full colour all the same: even white.
bool looks_faded(const World& world, const Instance& piece) {
  return !takes_the_tint(world, piece) && world.content().sprites[*piece.sprite].artwork.faded;
}

/// Where along the level, to the pixel, and what is drawn there.
using Piece = std::pair<double, std::string>;

std::string look_of(const World& world, const Instance& piece) {
  const std::string& picture = world.content().sprites[*piece.sprite].name;
  if (!takes_the_tint(world, piece)) return picture;
  return picture + " in the theme's tint";
}

/// Each piece of scenery that is not faded and that some vehicle overlaps now.
std::vector<Piece> scenery_in_the_way(const World& world) {
  std::vector<Box> vehicles;
  world.state().instances.each([&](const Instance& instance) {
    if (kVehicles.contains(instance.kind)) vehicles.push_back(world.box_of(instance));
  });
  std::vector<Piece> found;
  world.state().instances.each([&](const Instance& piece) {
    if (!is_scenery(piece) || looks_faded(world, piece)) return;
    const Box drawn = world.extent_of(piece);
    if (std::ranges::none_of(vehicles, [&](const Box& box) { return box.overlaps(drawn); })) return;
    found.emplace_back(std::round(piece.position.x + world.state().backdrop.travelled),
                       look_of(world, piece));
  });
  return found;
}

}  // namespace

Verdict check_props(const Course& course, const Inputs& run) {
  World world(course.content());
  for (const GlobalId layer : kSceneryLayers) world[layer] = 0;
  world.enter(course.room());
  // The frame in which the run first meets each piece, counted as the replay counts it.
  std::map<Piece, int> overlaps;
  for (int frame = 0; frame < std::ssize(run); ++frame) {
    world.run_frame(run[frame]);
    for (Piece& piece : scenery_in_the_way(world)) overlaps.emplace(std::move(piece), frame + 1);
  }
  std::vector<std::string> findings;
  findings.reserve(overlaps.size());
  for (const auto& [piece, frame] : overlaps) {
    findings.push_back(
        fmt::format("{} at {}, frame {}", piece.second, course.where(piece.first), frame));
  }
  const std::string title = "no scenery in full colour or tint stands in the winning run's way";
  if (findings.empty()) return {true, title};
  return {false, fmt::format("{}\n    {}", title, fmt::join(findings, "\n    "))};
}

}  // namespace brinco::solve
