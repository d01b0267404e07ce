/*
 * Prices button presses by how well they fit the music, has the survey find the cheapest winning
 * run, and then measures, replays and stores such runs. Presses are judged on the solver's own
 * attempts, while winning and checkpoints are judged by running a World frame by frame. A run is
 * one input per frame; its file holds only the changes, with counts of the frames between them.
 * Writer and reader both start from a default Input, and the format depends on that.
 */
#include "solve/runs.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "game/common/globals.hpp"
#include "game/common/kinds.hpp"
#include "solve/moves.hpp"

namespace brinco::solve {
namespace {

constexpr double kPressCost = 1;
constexpr double kHalfBeatCost = 0.25;
constexpr double kNearMissCost = 3;
constexpr double kOffBeatCost = 30;
/// For each frame. Holding through a row of hops costs more than tapping each of them.
constexpr double kHoldCost = 0.2;

// At 30 frames to a beat, a tapping vehicle pays 1 in frame 30, 1.25 in frame 45 on the half-beat,
// 2.25 in frame 29, 3 in frame 31 and 30 in frame 33. A frame early is thus cheaper than a frame
// late. Other vehicles pay 1 whenever they press.
double press_cost(const Attempt& before, int frames_per_beat) {
  if (!has_tapping_vehicle(before)) return kPressCost;
  const double off = frames_off_beat(before.frame, frames_per_beat);
  if (std::abs(off) > 1) return kOffBeatCost;
  if (off > 0) return kNearMissCost;
  return kPressCost + (before.frame % frames_per_beat == 0 ? 0 : kHalfBeatCost - off);
}

std::string file_of(const std::filesystem::path& folder, const std::string& room) {
  return folder / (room + ".replay");
}

}  // namespace

Outcome find_musical_run(const Course& course) {
  const Level& level = course.level();
  const auto may_act = [&](const Attempt& attempt) {
    // A tapping vehicle may act in any frame, so that its presses can land on the beat; the others
    // keep to the level's steadiness.
    return has_tapping_vehicle(attempt) || Steadiness{level.steadiness}.may_act(attempt.frame);
  };
  const auto cost = [&](double so_far, const Attempt& before, const Attempt& after) {
    if (!after.input.button) return so_far;
    // The press is priced by the attempt before it, whose frame is the one in which the button
    // goes down. Letting go is free, and a press held for 10 frames costs 0.2 more for each of the
    // 9 after the first.
    if (!before.input.button) return so_far + press_cost(before, level.frames_per_beat);
    return so_far + kHoldCost;
  };
  return survey(course, {may_act, cost});
}

std::vector<Press> presses_of(const Course& course, const Inputs& run) {
  std::vector<Press> presses;
  Attempt attempt = course.start();
  for (const Input& input : run) {
    if (input.button && !attempt.input.button) {
      // Recorded before the advance, so frame and x tell where the vehicle was when the button
      // went down.
      presses.push_back({attempt.frame, attempt.x(), has_tapping_vehicle(attempt),
                         is_on_beat(attempt.frame, course.level().frames_per_beat)});
    }
    course.advance(attempt, input);
  }
  return presses;
}

double share_on_beat(const std::vector<Press>& presses) {
  double taps = 0;
  double on_beat = 0;
  for (const Press& press : presses) {
    taps += press.by_tapping_vehicle;
    on_beat += press.by_tapping_vehicle && press.on_beat;
  }
  // A run without taps counts as wholly on the beat, which also avoids dividing zero by zero.
  return taps == 0 ? 1 : on_beat / taps;
}

bool wins(World world, RoomId room, const Inputs& run) {
  world.enter(room);
  for (const Input& input : run) {
    // Inputs left over after the level is completed make the run fail: if it is completed by the
    // third of five inputs, the fourth round returns false.
    if (world.exists(O_LEVEL_COMPLETED)) return false;
    world.run_frame(input);
    if (world.exists(P_MUERTE)) return false;
  }
  return world.exists(O_LEVEL_COMPLETED);
}

std::vector<int> checkpoint_frames(const Course& course, const Inputs& run) {
  World world(course.content());
  world[global::practicaxd] = kPracticeRun;
  world.enter(course.room());
  std::vector<int> frames;
  for (int frame = 1; std::cmp_less(frame, run.size()); ++frame) {
    // Emptied before each frame, so that a save found afterwards was asked for in that very frame.
    // Frames count from 1, and the run's last input is not played.
    world.pending() = {};
    world.run_frame(run[frame - 1]);
    if (!world.pending().saves.empty()) frames.push_back(frame);
  }
  return frames;
}

void write_run(const std::filesystem::path& folder, const std::string& room, const Inputs& run) {
  std::ofstream out(file_of(folder, room));
  Input last;
  // A room entered from a menu finds the pointer where the last click left it, so a run that
  // steers by it says where it stands from the first frame.
  bool place_pointer =
      std::ranges::any_of(run, [&](const Input& input) { return input.pointer != last.pointer; });
  int ticks = 0;
  for (const Input& input : run) {
    const bool moved = std::exchange(place_pointer, false) || input.pointer != last.pointer;
    // The frames counted so far belong to the old input, so they are written before the change.
    // Three frames up and two down, with the pointer still, become "tick 3", "down", "tick 2".
    if (ticks > 0 && (moved || input.button != last.button)) {
      out << "tick " << std::exchange(ticks, 0) << '\n';
    }
    if (moved) out << "pointer " << input.pointer.x << ' ' << input.pointer.y << '\n';
    if (input.button != last.button) out << (input.button ? "down\n" : "up\n");
    last = input;
    ++ticks;
  }
  // The flush makes a failed write show in the stream's state before it is tested.
  out << "tick " << ticks << std::endl;
  if (!out) throw std::runtime_error(file_of(folder, room) + " cannot be written");
}

Inputs read_run(const std::filesystem::path& folder, const std::string& room) {
  std::ifstream script(file_of(folder, room));
  if (!script) throw std::runtime_error(file_of(folder, room) + " cannot be read");
  Inputs run;
  Input input;
  for (std::string word; script >> word;) {
    // A tick without a readable number falls through to the last branch and throws, as an unknown
    // word does.
    if (std::size_t ticks = 0; word == "tick" && script >> ticks) {
      run.insert(run.end(), ticks, input);
    } else if (word == "down" || word == "up") {
      input.button = word == "down";
    } else if (word != "pointer" || !(script >> input.pointer.x >> input.pointer.y)) {
      throw std::runtime_error("'" + word + "' does not belong in a winning run");
    }
  }
  return run;
}

}  // namespace brinco::solve
