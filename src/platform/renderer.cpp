#include "platform/renderer.hpp"

#include <cmath>

#include "platform/letterbox.hpp"

namespace brinco::platform {
namespace {

using engine::Box;
using engine::Stamp;
using engine::Vec2;

/// How far, in game pixels, tiles reach into each other, so that rounding never parts them.
constexpr double kTileOverlap = 1.0 / 1024;
/// The arithmetic of SDL's software renderer overflows on turned pictures larger than this.
constexpr double kLargestSoftwarePiece = 192;
constexpr std::array<Vec2, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
constexpr std::array<int, 6> kTriangles{0, 1, 2, 0, 2, 3};

Vec2 between(Vec2 from, Vec2 to, double progress) {
  return from + (to - from) * progress;
}

/// Goes the shorter way round.
double angle_between(double from, double to, double progress) {
  return to - std::remainder(to - from, 360) * (1 - progress);
}

/// The point of a box that lies at the given shares of its width and height.
Vec2 point_in(const Box& box, Vec2 share) {
  return {box.left + box.size().x * share.x, box.top + box.size().y * share.y};
}

/// Takes stamps from the room to the screen, at one moment between two frames.
class Projection {
 public:
  Projection(const engine::Picture& picture, double progress, Vec2 screen)
      : progress_(progress),
        view_{between(picture.from.position, picture.to.position, progress), picture.to.size,
              angle_between(picture.from.angle, picture.to.angle, progress)},
        area_(letterbox(view_.size, screen)) {}

  const Box& area() const { return area_; }

  std::array<Vec2, 4> corners_of(const Stamp& stamp, const engine::Sprite& sprite) const {
    const engine::Transform at{between(stamp.from.position, stamp.to.position, progress_),
                               stamp.scale,
                               angle_between(stamp.from.angle, stamp.to.angle, progress_)};
    const double margin = sprite.artwork.tile ? kTileOverlap : 0;
    Box box{sprite.bounds.left - margin, sprite.bounds.top - margin, sprite.bounds.right + margin,
            sprite.bounds.bottom + margin};
    if (sprite.artwork.flip) std::swap(box.top, box.bottom);
    std::array<Vec2, 4> corners;
    std::ranges::transform(kCorners, corners.begin(), [&](Vec2 corner) {
      return to_screen(at.apply(point_in(box, corner)), stamp.upright);
    });
    return corners;
  }

 private:
  Vec2 to_screen(Vec2 point, bool upright) const {
    const Vec2 seen = upright ? point - view_.position : view_.from_room(point);
    return point_in(area_, {seen.x / view_.size.x, seen.y / view_.size.y});
  }

  double progress_;
  engine::View view_;
  Box area_;
};

SDL_Color colour_of(const Stamp& stamp, engine::Colour blend) {
  const auto channel = [&](int shift) { return static_cast<Uint8>(blend >> shift); };
  const long alpha = std::lround(std::clamp(stamp.opacity, 0.0, 1.0) * SDL_ALPHA_OPAQUE);
  return {channel(0), channel(8), channel(16), static_cast<Uint8>(alpha)};
}

SDL_FPoint to_sdl(Vec2 point) {
  return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

SDL_Rect to_sdl(const Box& box) {
  return {static_cast<int>(box.left), static_cast<int>(box.top), static_cast<int>(box.size().x),
          static_cast<int>(box.size().y)};
}

bool is_software(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* target, const Sprites& sprites,
                   const std::filesystem::path& assets)
    : target_(target),
      sprites_(sprites),
      textures_(target, sprites, assets),
      in_software_(is_software(target)) {}

void Renderer::draw(const engine::Picture& picture, double progress) {
  SDL_RenderSetClipRect(target_, nullptr);
  SDL_SetRenderDrawColor(target_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(target_);
  if (picture.stamps.empty()) return;

  SDL_Point size{};
  SDL_GetRendererOutputSize(target_, &size.x, &size.y);
  const Projection projection(picture, progress,
                              {static_cast<double>(size.x), static_cast<double>(size.y)});
  const SDL_Rect area = to_sdl(projection.area());
  SDL_RenderSetClipRect(target_, &area);
  for (const Stamp& stamp : picture.stamps) {
    draw_stamp(stamp, projection.corners_of(stamp, sprites_[stamp.sprite]));
  }
}

void Renderer::draw_stamp(const Stamp& stamp, const Quad& quad) {
  const HeldPicture& picture = textures_.picture_of(stamp.sprite, stamp.picture);
  SDL_Texture* const glazed = textures_.glazed(stamp.sprite, stamp.blend);
  SDL_Texture* const texture = glazed ? glazed : picture.texture;
  const SDL_Color colour = colour_of(stamp, glazed ? engine::kWhite : stamp.blend);
  // An opaque texture starts without blending, which makes a sky much cheaper to draw.
  if (colour.a != SDL_ALPHA_OPAQUE) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  const auto vertex_at = [&](Vec2 share) {
    Vec2 point = quad[0] + (quad[1] - quad[0]) * share.x + (quad[3] - quad[0]) * share.y;
    // The software renderer would round a position and a size apart, which opens seams.
    if (in_software_) point = {std::round(point.x), std::round(point.y)};
    return SDL_Vertex{to_sdl(point), colour, to_sdl(point_in(picture.source, share))};
  };

  // Given both triangles, the software renderer takes a quarter-turned picture for an upright one.
  const int indices_at_once = in_software_ && quad[0].y != quad[1].y ? 3 : kTriangles.size();
  const Parts pieces = in_software_ ? software_pieces(quad) : Parts{};
  for (const Box& part : in_software_ ? pieces : picture.parts) {
    std::array<SDL_Vertex, 4> vertices;
    std::ranges::transform(kCorners, vertices.begin(),
                           [&](Vec2 corner) { return vertex_at(point_in(part, corner)); });
    for (std::size_t first = 0; first < kTriangles.size(); first += indices_at_once) {
      SDL_RenderGeometry(target_, texture, vertices.data(), vertices.size(), &kTriangles[first],
                         indices_at_once);
    }
  }
}

/// The whole picture, or where it is turned, pieces that the software renderer can cope with.
Parts Renderer::software_pieces(const Quad& quad) {
  const double area = length(quad[1] - quad[0]) * length(quad[3] - quad[0]);
  const double cuts =
      quad[0].y == quad[1].y ? 1 : std::ceil(std::sqrt(area) / kLargestSoftwarePiece);
  Parts pieces;
  for (double row = 0; row < cuts; ++row) {
    for (double column = 0; column < cuts; ++column) {
      pieces.push_back({column / cuts, row / cuts, (column + 1) / cuts, (row + 1) / cuts});
    }
  }
  return pieces;
}

}  // namespace brinco::platform
