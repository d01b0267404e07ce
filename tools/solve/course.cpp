/*
 * Prepares a level so that many attempts can be run through it cheaply, and runs them frame by
 * frame. The constructor enters the room once, keeps the near objects in the world, sets the far
 * ones aside in waiting_, and stores the result as the start that attempts are copied from.
 * advance then brings in arrivals, runs the frame, notes death or victory and drops what has been
 * passed. Running an attempt leaves the Course unchanged: all that varies, including the count of
 * arrivals, lives in the Attempt.
 */
#include "solve/course.hpp"

#include <fmt/core.h>

#include "game/common/depths.hpp"
#include "game/common/globals.hpp"
#include "game/common/kinds.hpp"
#include "game/common/measures.hpp"
#include "game/common/rooms.hpp"

namespace brinco::solve {
namespace {

/// Nothing farther right than this can be touched, shot or tapped.
constexpr double kArrivalX = 1000;
constexpr double kPassedX = -200;

Level load_level(const Content& content, const std::filesystem::path& assets,
                 const std::string& room) {
  const Legend legend = read_legend(content, DataFile(assets / "levels/legend.toml").root());
  return read_level(content, legend, room, DataFile(assets / "levels" / (room + ".toml")).root());
}

bool is_scenery(const Kind& kind) {
  // Depth alone decides, so a kind placed deeper than kGate is left out of the course whatever
  // else it does.
  return kind.depth > depth::kGate;
}

bool is_left_behind(const Instance& instance) {
  // O_TEMA is dropped wherever it stands; the rest go only once they are left of kPassedX, and
  // O_PISO_31 only if it is also marked outside.
  const bool clutter = kBlocks.contains(instance.kind) || kHazards.contains(instance.kind) ||
                       instance.kind == O_DIAMANTE_XD || instance.kind == O_PISO_31;
  return instance.kind == O_TEMA || (clutter && instance.position.x < kPassedX &&
                                     (instance.kind != O_PISO_31 || instance.outside));
}

}  // namespace

const Instance* Attempt::vehicle() const {
  const Instance* oldest = nullptr;
  world.state().instances.each([&](const Instance& instance) {
    // Keeps the first match, which is the oldest as long as instances are visited in the order
    // they were added.
    if (!oldest && kVehicles.contains(instance.kind)) oldest = &instance;
  });
  return oldest;
}

double Attempt::x() const {
  return kVehicleX + world.state().backdrop.travelled;
}

Course::Course(const Content& content, const std::filesystem::path& assets, const std::string& room)
    : Course(content, load_level(content, assets, room)) {}

// level_ must be initialized first, since room_ is looked up by its name. value() throws if the
// content has no such room.
Course::Course(const Content& content, Level level)
    : level_(std::move(level)),
      room_(content.rooms.find(level_.room.name).value()),
      start_{World(content)} {
  World& world = start_.world;
  // Low detail changes nothing in play, and leaves out every trail and particle.
  world[global::low] = 1;
  // Comes after the detail setting, so that whatever runs on entry already sees it.
  world.enter(room_);

  InstanceList near;
  world.state().instances.each([&](Instance instance) {
    const Kind& kind = world.kind_of(instance);
    if (is_scenery(kind)) return;
    // For these two kinds x does not tell when they come into view, so they stay in the world from
    // the start.
    const bool scrolls = instance.kind != O_PISO_31 && instance.kind != MATA_BALA_P03;
    if (instance.position.x <= kArrivalX || !scrolls) {
      near.add(instance);
      return;
    }
    // One end_step on a copy measures the turn for one frame, and the instance set aside keeps its
    // first angle. A kind without end_step gets a turn of 0.
    Instance turned = instance;
    if (kind.end_step) kind.end_step(world, turned);
    waiting_.push_back({instance, turned.angle - instance.angle});
  });
  world.state().instances = std::move(near);
  // bring_in_arrivals stops at the first object still too far off, which is right only if x never
  // falls. The stable sort keeps objects at the same x in their original order.
  std::ranges::stable_sort(waiting_, {}, [](const Waiting& w) { return w.instance.position.x; });
}

bool Course::is_lesson() const {
  return room_ == room::N_HOWTOPLAY_00 || room_ == room::N_HOWTOPLAY_01;
}

void Course::bring_in_arrivals(Attempt& attempt) const {
  State& state = attempt.world.state();
  for (; attempt.arrived < waiting_.size(); ++attempt.arrived) {
    const auto& [waiting, turn] = waiting_[attempt.arrived];
    // After 300 travelled, an object placed at 1290 stands at 990 and comes in; one at 1310 would
    // stand at 1010, so it waits, and everything behind it too.
    if (waiting.position.x - state.backdrop.travelled > kArrivalX) break;
    Instance& instance = state.instances.add(waiting);
    instance.position.x -= state.backdrop.travelled;
    // Makes up for the frames spent waiting: at 2 degrees a frame, an arrival in frame 50 is
    // turned by 100.
    instance.angle += turn * attempt.frame;
  }
}

void Course::advance(Attempt& attempt, const Input& input) const {
  bring_in_arrivals(attempt);
  attempt.world.run_frame(input);
  attempt.input = input;
  ++attempt.frame;

  InstanceList& instances = attempt.world.state().instances;
  bool any_gone = false;
  instances.each_slot([&](Instance& instance) {
    // Death and victory are recognized by an instance of a certain kind being in the world.
    attempt.dead = attempt.dead || instance.kind == P_MUERTE;
    attempt.won = attempt.won || instance.kind == O_LEVEL_COMPLETED;
    if (is_left_behind(instance)) instance.alive = false;
    any_gone = any_gone || !instance.alive;
  });
  if (any_gone) instances.sweep();
  // When both show in the same frame, death counts.
  attempt.won = attempt.won && !attempt.dead;
}

// Replays from the start on a copy. It does not stop at a death or a win, and inputs.at throws if
// the run is shorter than `frames`.
Attempt Course::follow(const Inputs& inputs, int frames) const {
  Attempt attempt = start_;
  while (attempt.frame < frames) advance(attempt, inputs.at(attempt.frame));
  return attempt;
}

Attempt Course::restore(const Attempt& saved) const {
  Attempt restored = saved;
  // A new world adopts only the saved state, so nothing the old one held outside its state comes
  // along. The frame and arrival counts were copied above and still match that state.
  restored.world = World(content());
  restored.world.adopt(saved.world.state());
  restored.input = {};
  return restored;
}

std::string Course::where(double x) const {
  const Level::Phrase* phrase = nullptr;
  for (const Level::Phrase& candidate : level_.phrases) {
    // A phrase reaches half a cell to the left of its x, so its columns start at -0.5. The last
    // match is taken, which relies on phrases being listed by rising x.
    if (candidate.x - kCellSide / 2 <= x) phrase = &candidate;
  }
  if (!phrase) return "before the first phrase";
  return fmt::format("\"{}\" column {:.1f}", phrase->name, (x - phrase->x) / kCellSide);
}

std::string Course::where(const Attempt& attempt) const {
  // Frame 90 at 24 frames per beat reads as beat 3.75.
  return fmt::format("{}, beat {:.2f}", where(attempt.x()),
                     static_cast<double>(attempt.frame) / level_.frames_per_beat);
}

}  // namespace brinco::solve
