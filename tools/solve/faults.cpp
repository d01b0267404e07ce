#include "solve/faults.hpp"

#include "game/common/kinds.hpp"
#include "game/common/measures.hpp"

namespace brinco::solve {
namespace {

/// A corner may be grazed by less than this.
constexpr double kGraze = 3;
/// A portal that is still there this far left has been skipped.
constexpr double kSkippedX = kVehicleX - 3 * kCellSide;

bool passes_through_walls(KindId vehicle) {
  return vehicle == P_OJO || vehicle == P_VORBA;
}

bool is_inside_a_wall(const World& world, const Instance& vehicle) {
  const Box box = world.box_of(vehicle);
  const Box core{box.left + kGraze, box.top + kGraze, box.right - kGraze, box.bottom - kGraze};
  bool inside = false;
  world.state().instances.each([&](const Instance& other) {
    inside = inside || (world.kind_of(other).solid && world.box_of(other).overlaps(core));
  });
  return inside;
}

std::optional<std::string_view> fault_of(const World& world, const Instance& instance) {
  const KindId kind = instance.kind;
  if (kModePortals.contains(kind) || kind == O_FINAL_LEVEL_01) {
    if (instance.position.x < kSkippedX) return "skips a portal or the level end";
  }
  if (!kVehicles.contains(kind)) return std::nullopt;
  if (!world.box_of(instance).overlaps(world.view().box())) return "leaves the room alive";
  // A vehicle that has only just been made meets what it overlaps in the next frame.
  if (instance.slides && !passes_through_walls(kind) && is_inside_a_wall(world, instance)) {
    return "is alive inside a wall or the floor";
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string_view> fault_of(const Attempt& attempt) {
  if (!attempt.running()) return std::nullopt;
  const World& world = attempt.world;
  if (!attempt.vehicle() && !world.exists(O_TELEPORT_BALL) && !world.exists(O_TELEPORT_ARA_A)) {
    return "runs on with no vehicle";
  }
  std::optional<std::string_view> fault;
  world.state().instances.each([&](const Instance& instance) {
    if (!fault) fault = fault_of(world, instance);
  });
  return fault;
}

}  // namespace brinco::solve
