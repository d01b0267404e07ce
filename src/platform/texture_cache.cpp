#include "platform/texture_cache.hpp"

#include <malloc.h>
#include <algorithm>
#include <deque>
#include <future>
#include <utility>

#include "engine/texture_layout.hpp"
#include "platform/glaze.hpp"
#include "platform/texture_file.hpp"

namespace brinco::platform {
namespace {

namespace fs = std::filesystem;
using engine::index_of;
using engine::SpriteId;
using engine::SpriteUse;
using engine::TexelRect;
using engine::TextureLayout;

/// How many files are decoded at a time. More would be faster, but each one takes memory.
constexpr std::size_t kDecoders = 3;
/// How many colours a glazed texture keeps made. A level shows one theme at a time, but a picture
/// of a whole level may show each stretch in its own.
constexpr std::size_t kGlazesKept = 4;

int texels_of(const engine::Sprite& sprite) {
  const TextureLayout layout(sprite);
  return layout.width() * layout.height();
}

int within_pictures(const engine::Sprite& sprite, int picture) {
  return std::clamp(picture, 0, sprite.pictures - 1);
}

/// What has to be kept of a texture: all of it, or one picture with its padding.
TexelRect area_to_hold(const TextureLayout& layout, std::optional<int> only_picture) {
  constexpr int kPadding = TextureLayout::kPadding;
  if (!only_picture) return {0, 0, layout.width(), layout.height()};
  const auto [x, y, width, height] = layout.picture(*only_picture);
  return {x - kPadding, y - kPadding, width + 2 * kPadding, height + 2 * kPadding};
}

/// It borrows the image's pixels.
OwnedSurface part_of(const SDL_Surface& image, const TexelRect& area) {
  auto* const corner = static_cast<Uint8*>(image.pixels) + area.y * image.pitch +
                       area.x * image.format->BytesPerPixel;
  return OwnedSurface(or_throw(SDL_CreateRGBSurfaceWithFormatFrom(
                                   corner, area.width, area.height, image.format->BitsPerPixel,
                                   image.pitch, image.format->format),
                               "cannot cut a picture"));
}

engine::Box share_of(const TexelRect& area, const TexelRect& cell) {
  const auto across = [&](int x) { return static_cast<double>(x - area.x) / area.width; };
  const auto down = [&](int y) { return static_cast<double>(y - area.y) / area.height; };
  return {across(cell.x), down(cell.y), across(cell.x + cell.width), down(cell.y + cell.height)};
}

/// Left to itself, the GNU allocator learns to keep blocks as large as a decoded picture for later,
/// which adds some 30 MB to the process. It must still keep the few that drawing takes and frees in
/// every frame.
void give_back_large_blocks() {
#ifdef __GLIBC__
  constexpr int kLargeBlock = 256 * 1024;
  constexpr int kKeptFree = 4 * 1024 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, kKeptFree);
#endif
}

/// A driver keeps the textures of the last frames until it has finished a later one. Reading a
/// pixel makes it finish one that is never shown.
void let_go_of_dropped_textures(SDL_Renderer* renderer) {
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderFillRect(renderer, &corner);
  SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, const Sprites& sprites, fs::path assets)
    : renderer_(renderer), sprites_(sprites), assets_(std::move(assets)), held_(sprites.size()) {
  give_back_large_blocks();
  for (const engine::Sprite& sprite : sprites) {
    if (!sprite.blank() && !fs::exists(texture_file(assets_, sprite))) {
      throw std::runtime_error(texture_file(assets_, sprite).string() + " is missing");
    }
    owners_.push_back(sprites.find(sprite.artwork.texture).value_or(SpriteId{}));
  }
}

void TextureCache::hold_only(const std::vector<SpriteUse>& uses) {
  std::vector<Held> before = std::exchange(held_, std::vector<Held>(sprites_.size()));
  std::vector<SpriteUse> missing;
  for (const SpriteUse& use : by_owner(uses)) {
    Held& held = before[index_of(use.sprite)];
    if (held.texture && held.only_picture == use.only_picture) {
      held_[index_of(use.sprite)] = std::move(held);
    } else {
      missing.push_back(use);
    }
  }
  before.clear();
  let_go_of_dropped_textures(renderer_);
  load(std::move(missing));
}

std::vector<SpriteUse> TextureCache::by_owner(const std::vector<SpriteUse>& uses) const {
  std::vector<SpriteUse> merged;
  for (auto [sprite, only_picture] : uses) {
    if (sprites_[sprite].blank()) continue;
    if (only_picture) only_picture = within_pictures(sprites_[sprite], *only_picture);
    const SpriteId owner = owners_[index_of(sprite)];
    const auto earlier = std::ranges::find(merged, owner, &SpriteUse::sprite);
    if (earlier == merged.end()) {
      merged.push_back({owner, only_picture});
    } else if (earlier->only_picture != only_picture) {
      earlier->only_picture.reset();
    }
  }
  return merged;
}

void TextureCache::load(std::vector<SpriteUse> uses) {
  // Decoding takes memory of its own, so the largest go first, while the least is held.
  std::ranges::sort(uses, std::greater(),
                    [&](const SpriteUse& use) { return texels_of(sprites_[use.sprite]); });
  std::deque<std::pair<SpriteUse, std::future<OwnedSurface>>> decoding;
  const auto finish_oldest = [&] {
    upload(decoding.front().first, *decoding.front().second.get());
    decoding.pop_front();
  };
  for (const SpriteUse& use : uses) {
    if (decoding.size() == kDecoders) finish_oldest();
    decoding.emplace_back(use, std::async(std::launch::async, read_texture, assets_,
                                          std::cref(sprites_[use.sprite])));
  }
  while (!decoding.empty()) finish_oldest();
}

const HeldPicture& TextureCache::picture_of(SpriteId sprite, int picture) {
  const SpriteId owner = owners_[index_of(sprite)];
  picture = within_pictures(sprites_[owner], picture);
  const Held& held = held_[index_of(owner)];
  if (!held.pictures.contains(picture)) {
    SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "%s was not loaded ahead",
                 sprites_[owner].name.c_str());
    upload({owner}, *read_texture(assets_, sprites_[owner]));
  }
  return held.pictures.at(picture);
}

SDL_Texture* TextureCache::glazed(SpriteId sprite, engine::Colour blend) {
  const SpriteId owner = owners_[index_of(sprite)];
  Held& held = held_[index_of(owner)];
  if (!held.art || blend == engine::kWhite) return nullptr;
  const auto made = std::ranges::find(held.glazes, blend, &Glazed::blend);
  if (made != held.glazes.end()) return made->texture.get();

  if (held.glazes.size() == kGlazesKept) held.glazes.erase(held.glazes.begin());
  const OwnedSurface art = platform::glazed(*held.art, blend, sprites_[owner].artwork.glaze);
  SDL_Texture* texture = or_throw(SDL_CreateTextureFromSurface(renderer_, art.get()),
                                  "cannot glaze " + sprites_[owner].name);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  held.glazes.push_back({blend, OwnedTexture(texture)});
  return texture;
}

void TextureCache::upload(SpriteUse use, const SDL_Surface& image) {
  const engine::Sprite& sprite = sprites_[use.sprite];
  const TextureLayout layout(sprite);
  const TexelRect area = area_to_hold(layout, use.only_picture);
  const OwnedSurface held_area = part_of(image, area);
  SDL_Texture* texture = or_throw(SDL_CreateTextureFromSurface(renderer_, held_area.get()),
                                  "cannot use " + texture_file(assets_, sprite).string());
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);

  Held& held = held_[index_of(use.sprite)] = {OwnedTexture(texture), use.only_picture};
  if (sprite.artwork.glaze != engine::Glaze::kMultiply) {
    held.art.reset(or_throw(SDL_DuplicateSurface(held_area.get()), "cannot keep a picture"));
  }
  for (int i = 0; i < sprite.pictures; ++i) {
    if (use.only_picture.value_or(i) != i) continue;
    held.pictures[i] = {texture, share_of(area, layout.picture(i)),
                        visible_parts(image, layout.picture(i), sprite.artwork.density)};
  }
}

}  // namespace brinco::platform
