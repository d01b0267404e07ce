/*
 * Turns an attempt into the few inputs worth branching on, and into one hash by which a search
 * spots a situation it has already met. The vehicle's kind decides what is worth pointing at; the
 * places are found in room coordinates and then turned into whole pixels of the view. The hash
 * takes in the frame, the button, some globals, the vehicles and the objects around them, with
 * heights and vertical speeds rounded to the caller's grain. The beat arithmetic at the end needs
 * only frame numbers.
 */
#include "solve/moves.hpp"

#include <cmath>

#include "game/common/globals.hpp"
#include "game/common/kinds.hpp"
#include "game/common/measures.hpp"
#include "game/levels/masonry.hpp"

namespace brinco::solve {
namespace {

constexpr std::size_t kMostAims = 3;
constexpr Vec2 kMuzzle{175, 240};
constexpr double kBulletSpeed = 25;

bool is_shootable(KindId kind) {
  return kind == O_ENE_19 || kind == O_ENE_26 || kind == MONEDA_EXTRA;
}
bool is_tap_target(KindId kind) {
  return kind == O_PLAY_P08 || kind == P_DEATH_P08;
}

/// The instances of some kinds that are in view, the leftmost first.
std::vector<const Instance*> nearest(const World& world, bool (*wanted)(KindId), double left) {
  std::vector<const Instance*> found;
  world.state().instances.each([&](const Instance& instance) {
    if (wanted(instance.kind) && instance.position.x > left && instance.position.x < kLevelView.x) {
      found.push_back(&instance);
    }
  });
  std::ranges::stable_sort(found, {}, [](const Instance* one) { return one->position.x; });
  // Takes the smaller of the two sizes, because growing the vector here would fill it with null
  // pointers, which aims would then follow.
  found.resize(std::min(found.size(), kMostAims));
  return found;
}

/// Where a bullet fired now meets a target.
Vec2 lead(const Instance& target) {
  Vec2 place = target.position;
  // Moves the target on a frame at a time until the bullet could have covered the distance. A
  // target at (675, 240) with speed (-10, 0) stops the loop at frame 15: it is then at x 525, 350
  // from the muzzle, and the bullet reaches 375. A target that leaves on the left ends the loop
  // too.
  for (int frames = 0; length(place - kMuzzle) > frames * kBulletSpeed && place.x > 0; ++frames) {
    place += target.speed;
  }
  return place;
}

// An empty list makes choices leave the pointer where it is.
std::vector<Vec2> aims(const World& world, KindId vehicle) {
  std::vector<Vec2> places;
  if (vehicle == P_ESTRELLA) {
    for (int row = 0; row < kGridRows; ++row) {
      places.push_back({kLevelView.x / 2, Cell{0, row}.centre().y});
    }
  } else if (vehicle == P_OJO) {
    for (const Instance* target : nearest(world, is_shootable, kVehicleX)) {
      places.push_back(lead(*target));
    }
  } else if (vehicle == P_VORBA) {
    for (const Instance* target : nearest(world, is_tap_target, 0)) {
      places.push_back(target->position);
    }
  }
  return places;
}

class Hash {
 public:
  void add(double value, double grain = 1) {
    // Rounding sorts values into buckets, so being close does not by itself make two values equal:
    // with a grain of 4, 98 and 101 both give 25, but 102 gives 26. The grain is a divisor and
    // must not be zero. Each call mixes into the last result, so the order of the calls matters.
    value_ = (value_ ^ static_cast<std::uint64_t>(std::llround(value / grain))) * kMixer;
    value_ ^= value_ >> 29;
  }
  std::uint64_t value() const { return value_; }

 private:
  static constexpr std::uint64_t kMixer = 0x9E3779B97F4A7C15;
  std::uint64_t value_ = kMixer;
};

void add_vehicle(Hash& hash, const Instance& vehicle, Grain grain) {
  hash.add(static_cast<double>(vehicle.kind));
  hash.add(vehicle.position.y, grain.height);
  hash.add(vehicle.speed.y, grain.speed);
  // The direction counts only while gravity acts, so weightless vehicles that differ in nothing
  // else are alike.
  hash.add(vehicle.gravity == 0 ? 0 : vehicle.gravity_direction);
  hash.add(vehicle.variables[0]);
  hash.add(vehicle.scale.x, 0.01);
}

}  // namespace

std::vector<Input> choices(const Attempt& attempt) {
  Input input = attempt.input;
  input.button = false;
  std::vector<Input> inputs{input};
  input.button = true;

  const Instance* vehicle = attempt.vehicle();
  const View& view = attempt.world.view();
  for (const Vec2 place : vehicle ? aims(attempt.world, vehicle->kind) : std::vector<Vec2>{}) {
    const Vec2 exact = view.from_room(place);
    const Vec2 pointer{std::round(exact.x), std::round(exact.y)};
    if (Box{0, 0, view.size.x, view.size.y}.contains(
            {pointer.x, pointer.y, pointer.x, pointer.y})) {
      inputs.push_back({pointer, true});
    }
  }
  // With no vehicle, no target or no place inside the view, the press is made at the pointer's
  // present place, so a caller gets at least two choices.
  if (inputs.size() == 1) inputs.push_back(input);
  return inputs;
}

std::uint64_t fingerprint(const Attempt& attempt, Grain grain) {
  const World& world = attempt.world;
  Hash hash;
  hash.add(attempt.frame);
  hash.add(attempt.input.button);
  hash.add(attempt.x());
  for (const GlobalId id :
       {global::grav, global::scala, global::saltitos, global::ara, global::bomb, global::qel}) {
    hash.add(world[id]);
  }
  const Instance* newest_bullet = nullptr;
  world.state().instances.each([&](const Instance& instance) {
    const KindId kind = instance.kind;
    const bool ahead = instance.position.x > kVehicleX - 2 * kCellSide;
    if (kVehicles.contains(kind)) {
      add_vehicle(hash, instance, grain);
    } else if (kind == P_BALL_P03) {
      // Each bullet replaces the one visited before it, so attempts that differ only in their
      // other bullets get the same hash.
      newest_bullet = &instance;
    } else if (is_tap_target(kind) || (ahead && (is_shootable(kind) || kOrbs.contains(kind)))) {
      hash.add(instance.position.x + instance.position.y);
    }
  });
  if (newest_bullet) {
    hash.add(newest_bullet->position.x, kCellSide);
    hash.add(newest_bullet->speed.y, grain.speed);
  }
  return hash.value();
}

bool is_tapped(KindId vehicle) {
  constexpr std::array kTapped{P_BALL,    P_BALL_DOBLE, P_ANTIJUMP, P_BEAT,  P_QEL,  P_UFO,
                               P_GRAVITY, P_SPIDER,     P_VOIDER,   P_FLYNG, P_TELEP};
  return std::ranges::count(kTapped, vehicle) > 0;
}

bool has_tapping_vehicle(const Attempt& attempt) {
  const Instance* vehicle = attempt.vehicle();
  return vehicle && is_tapped(vehicle->kind);
}

double frames_off_beat(int frames_elapsed, int frames_per_beat) {
  // The remainder is taken from the nearest multiple, so it can be negative. At 30 frames to a
  // beat the step is 15: frame 29 gives -1 and frame 46 gives 1. Dividing by 2.0 keeps the half of
  // an odd count: at 25 frames, frame 12 gives -0.5.
  return std::remainder(frames_elapsed, frames_per_beat / 2.0);
}

bool is_on_beat(int frames_elapsed, int frames_per_beat) {
  return std::abs(frames_off_beat(frames_elapsed, frames_per_beat)) <= 1;
}

}  // namespace brinco::solve
