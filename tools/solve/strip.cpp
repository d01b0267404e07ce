/*
 * Draws a whole level as pages of screens laid side by side, with the path of a run and the
 * numbers of the beats on top. The level is dressed once, and each screen then scrolls its own
 * copy of it, so no screen affects the next. Dots and beats are kept in level coordinates and
 * shifted by the screen's left edge when drawn. A page takes sixteen screens, filled row by row,
 * and becomes one numbered PNG.
 */
#include "solve/strip.hpp"

#include <SDL_image.h>
#include <fmt/core.h>

#include "game/common/globals.hpp"
#include "game/common/kinds.hpp"
#include "game/common/measures.hpp"
#include "game/common/sprites.hpp"
#include "platform/camera.hpp"

namespace brinco::solve {
namespace {

constexpr int kScreenWidth = 480;
constexpr int kScreenHeight = 270;
constexpr int kScreensAcross = 4;
constexpr int kScreensDown = 4;

constexpr Colour kRed = 0x0000FF;
constexpr double kDotScale = 0.1;
constexpr double kBeatY = 460;
constexpr int kBeatsPerBar = 4;
constexpr double kDigitHeight = 36;

struct Dot {
  Vec2 position;
  Colour colour;
};

std::vector<Dot> path_of(const Course& course, const Inputs& run) {
  std::vector<Dot> dots;
  Attempt attempt = course.start();
  for (const Input& input : run) {
    course.advance(attempt, input);
    attempt.world.state().instances.each([&](const Instance& instance) {
      if (!kVehicles.contains(instance.kind)) return;
      // Vehicle positions are relative to the view, so the distance travelled is added to get a
      // place along the level. Each vehicle leaves one dot per frame, taken after the frame has
      // run and red if the button was down in it.
      const Vec2 travelled{attempt.world.state().backdrop.travelled, 0};
      dots.push_back({instance.position + travelled, input.button ? kRed : kWhite});
    });
  }
  return dots;
}

/// The place in `triggers` of the last one before x, or 0.
int setting_at(const Room& room, KindRange triggers, double x) {
  // Looks through all placements, so they need not be sorted. A trigger exactly at x counts, and
  // of two at the same x the one listed first stays. A result of 0 can mean the first kind of the
  // range or no trigger at all.
  const Placement* last = nullptr;
  for (const Placement& trigger : room.placements) {
    if (!triggers.contains(trigger.kind) || trigger.at.position.x > x) continue;
    if (!last || trigger.at.position.x > last->at.position.x) last = &trigger;
  }
  return last ? triggers.place_of(last->kind) : 0;
}

/// The level as it starts, but with each object in the look that it has when it is reached.
World dressed_level(const Course& course) {
  World world(course.content());
  world.enter(course.room());
  world.destroy_all(O_ENTRADA_LEVEL);
  world.state().instances.each([&](Instance& instance) {
    const Kind& kind = world.kind_of(instance);
    // The settings are set anew for each instance, from the triggers at its own x, before its
    // steps run. Without this the whole level would be dressed in a single theme and floor.
    world[global::tema] = setting_at(course.level().room, kThemes, instance.position.x);
    // Floor styles count from 1 in this global, while places in the range count from 0.
    world[global::pisos] = setting_at(course.level().room, kFloorStyles, instance.position.x) + 1;
    world[global::practicaxd] = kPracticeRun;
    if (kind.begin_step) kind.begin_step(world, instance);
    // Vehicles are left out of the end step, though not of the begin step.
    if (kind.end_step && !kVehicles.contains(instance.kind)) kind.end_step(world, instance);
    if (kind.solid && kind.animation_end) kind.animation_end(world, instance);
  });
  return world;
}

// Positions are shifted from where they are now, so a world must be scrolled only once; screen_at
// takes its world by value for this reason.
void scroll_to(World& world, const Course& course, double x) {
  // Set before the loop, because the begin step called there has to run with the new distance in
  // place.
  world.state().backdrop.travelled = x;
  // One theme holds for the whole screen: the one in force at its middle.
  world[global::tema] = setting_at(course.level().room, kThemes, x + kLevelView.x / 2);
  world.state().instances.each([&](Instance& instance) {
    if (instance.kind == O_PISO_31) {
      world.kind_of(instance).begin_step(world, instance);
    } else {
      instance.position.x -= x;
    }
  });
}

Stamp mark(SpriteId sprite, Vec2 position, double scale, Colour colour = kWhite) {
  return {sprite, 0, {position}, {position}, {scale, scale}, colour};
}

Picture screen_at(World world, const Course& course, const std::vector<Dot>& path, double x) {
  scroll_to(world, course, x);
  Picture picture;
  draw(world, picture);
  // Leaves the pointer out of the picture.
  picture.cursor.reset();

  Canvas canvas(world, picture);
  // A rough cut that saves stamping marks far away. It reaches two view widths to either side of
  // the screen's left edge, so marks that straddle a border are kept on both screens.
  const auto in_sight = [&](double place) { return std::abs(place - x) < 2 * kLevelView.x; };
  for (const auto& [position, colour] : path) {
    if (!in_sight(position.x)) continue;
    // Three ellipses on the same centre, at scales 0.1, 0.075 and 0.05.
    for (const double scale : {kDotScale, kDotScale * 0.75, kDotScale * 0.5}) {
      canvas.add(mark(sprite::ELLIPSE_EFFECT, position - Vec2{x, 0}, scale, colour));
    }
  }
  const SpriteId font = world.content().sprites.find("FONT_0").value();
  // Scales the font by its own height, so a digit 72 high would be drawn at 0.5 to come out 36
  // high.
  const double digit_scale = kDigitHeight / world.content().sprites[font].bounds.size().y;
  const std::vector<double>& beats = course.level().beat_xs;
  for (int beat = 0; beat < std::ssize(beats); ++beat) {
    // The first beat of each bar gets full-size digits: beats 0, 4 and 8 are 36 high, the others
    // 23.4.
    const double scale = digit_scale * (beat % kBeatsPerBar == 0 ? 1 : 0.65);
    if (!in_sight(beats[beat])) continue;
    canvas.add_number(mark(font, {beats[beat] - x, kBeatY}, scale), beat);
  }
  return picture;
}

}  // namespace

void draw_strip(const Course& course, const Inputs& run, const std::filesystem::path& assets,
                const std::filesystem::path& folder) {
  platform::Camera camera(course.content().sprites, assets, kScreenWidth, kScreenHeight);
  const World level = dressed_level(course);
  const std::vector<Dot> path = path_of(course, run);
  std::filesystem::create_directories(folder);

  // Lives outside the page loop, so each page goes on where the last one ended. A level 20 views
  // wide gives one full page and a second with 4 screens.
  double x = 0;
  for (int number = 1; x < course.level().room.size.x; ++number) {
    const platform::OwnedSurface page(SDL_CreateRGBSurfaceWithFormat(
        0, kScreenWidth * kScreensAcross, kScreenHeight * kScreensDown, 0, SDL_PIXELFORMAT_RGB888));
    for (int i = 0; i < kScreensAcross * kScreensDown && x < course.level().room.size.x; ++i) {
      // Screen 6 goes to column 2 of row 1, at (960, 270). The division must come before the
      // multiplication to give a whole row. The zero sizes do no harm, as SDL takes the size of a
      // blit from the source.
      SDL_Rect place{i % kScreensAcross * kScreenWidth, i / kScreensAcross * kScreenHeight, 0, 0};
      SDL_BlitSurface(camera.take(screen_at(level, course, path, x)).get(), nullptr, page.get(),
                      &place);
      x += kLevelView.x;
    }
    const auto file = folder / fmt::format("{}-{}.png", course.level().room.name, number);
    // A failed save stops the strip, but pages already written stay in the folder.
    if (IMG_SavePNG(page.get(), file.c_str()) != 0) throw std::runtime_error(IMG_GetError());
  }
}

}  // namespace brinco::solve
