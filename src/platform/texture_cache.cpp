#include "platform/texture_cache.hpp"

#include <malloc.h>
#include <algorithm>
#include <deque>
#include <future>
#include <utility>

#include "engine/texture_layout.hpp"
#include "platform/texture_file.hpp"

namespace brinco::platform {
namespace {

namespace fs = std::filesystem;
using engine::index_of;
using engine::SpriteId;

/// How many files are decoded at a time. More would be faster, but each one takes memory.
constexpr std::size_t kDecoders = 3;

int texels_of(const engine::Sprite& sprite) {
  const engine::TextureLayout layout(sprite);
  return layout.width() * layout.height();
}

/// Left to itself, the GNU allocator learns to keep blocks as large as a decoded picture for later,
/// which adds some 30 MB to the process.
void give_back_large_blocks() {
#ifdef __GLIBC__
  constexpr int kLargeBlock = 256 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, const Sprites& sprites, fs::path assets)
    : renderer_(renderer),
      sprites_(sprites),
      assets_(std::move(assets)),
      textures_(sprites.size()) {
  give_back_large_blocks();
  for (const engine::Sprite& sprite : sprites) {
    if (!sprite.blank() && !fs::exists(texture_file(assets_, sprite))) {
      throw std::runtime_error(texture_file(assets_, sprite).string() + " is missing");
    }
    owners_.push_back(sprites.find(sprite.artwork.texture).value_or(SpriteId{}));
  }
}

void TextureCache::hold_only(std::span<const SpriteId> sprites) {
  std::vector<OwnedTexture> held =
      std::exchange(textures_, std::vector<OwnedTexture>(sprites_.size()));
  std::vector<SpriteId> missing;
  for (const SpriteId owner : owners_of(sprites)) {
    textures_[index_of(owner)] = std::move(held[index_of(owner)]);
    if (!textures_[index_of(owner)]) missing.push_back(owner);
  }
  held.clear();
  load(std::move(missing));
}

std::set<SpriteId> TextureCache::owners_of(std::span<const SpriteId> sprites) const {
  std::set<SpriteId> owners;
  for (const SpriteId sprite : sprites) {
    if (!sprites_[sprite].blank()) owners.insert(owners_[index_of(sprite)]);
  }
  return owners;
}

void TextureCache::load(std::vector<SpriteId> owners) {
  // Decoding takes memory of its own, so the largest go first, while the least is held.
  std::ranges::sort(owners, std::greater(), [&](SpriteId id) { return texels_of(sprites_[id]); });
  std::deque<std::pair<SpriteId, std::future<OwnedSurface>>> decoding;
  const auto finish_oldest = [&] {
    upload(decoding.front().first, decoding.front().second.get());
    decoding.pop_front();
  };
  for (const SpriteId owner : owners) {
    if (decoding.size() == kDecoders) finish_oldest();
    decoding.emplace_back(
        owner, std::async(std::launch::async, read_texture, assets_, std::cref(sprites_[owner])));
  }
  while (!decoding.empty()) finish_oldest();
}

SDL_Texture* TextureCache::texture_of(SpriteId sprite) {
  const SpriteId owner = owners_[index_of(sprite)];
  if (!textures_[index_of(owner)]) {
    SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "%s was not loaded ahead",
                 sprites_[owner].name.c_str());
    upload(owner, read_texture(assets_, sprites_[owner]));
  }
  return textures_[index_of(owner)].get();
}

void TextureCache::upload(SpriteId owner, const OwnedSurface& image) {
  SDL_Texture* texture = or_throw(SDL_CreateTextureFromSurface(renderer_, image.get()),
                                  "cannot use " + texture_file(assets_, sprites_[owner]).string());
  textures_[index_of(owner)].reset(texture);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
}

}  // namespace brinco::platform
