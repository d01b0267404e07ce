#pragma once

#include <filesystem>
#include <set>
#include <span>
#include <vector>

#include "engine/content.hpp"
#include "platform/sdl.hpp"

namespace brinco::platform {

using Sprites = engine::Catalog<engine::SpriteId, engine::Sprite>;

/// The textures in use. All of them together would take several times the memory of any one room.
class TextureCache {
 public:
  /// Throws std::runtime_error at once if a sprite has no texture among the assets.
  TextureCache(SDL_Renderer* renderer, const Sprites& sprites, std::filesystem::path assets);

  /// Drops every other texture and reads the missing ones, so that play need not wait for them.
  void hold_only(std::span<const engine::SpriteId> sprites);

  /// Reads the texture now unless it is held.
  SDL_Texture* texture_of(engine::SpriteId sprite);

 private:
  std::set<engine::SpriteId> owners_of(std::span<const engine::SpriteId> sprites) const;
  void load(std::vector<engine::SpriteId> owners);
  void upload(engine::SpriteId owner, const OwnedSurface& image);

  SDL_Renderer* renderer_;
  const Sprites& sprites_;
  std::filesystem::path assets_;
  /// For each sprite, the one whose texture shows it.
  std::vector<engine::SpriteId> owners_;
  /// By the owner's id; null where it is not held.
  std::vector<OwnedTexture> textures_;
};

}  // namespace brinco::platform
