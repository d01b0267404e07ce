#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "engine/content.hpp"
#include "engine/picture.hpp"
#include "platform/visible_parts.hpp"

namespace brinco::platform {

using Sprites = engine::Catalog<engine::SpriteId, engine::Sprite>;

/// One picture of a sprite, ready to be drawn.
struct HeldPicture {
  SDL_Texture* texture = nullptr;
  /// Where it lies in the texture, from 0 to 1.
  engine::Box source;
  Parts parts;
};

/// The textures in use. All of them together would take several times the memory of any one room.
class TextureCache {
 public:
  /// Throws std::runtime_error at once if a sprite has no texture among the assets.
  TextureCache(SDL_Renderer* renderer, const Sprites& sprites, std::filesystem::path assets);

  /// Drops every other texture and reads the missing ones, so that play need not wait for them.
  void hold_only(const std::vector<engine::SpriteUse>& uses);

  /// Reads the texture now unless it is held.
  const HeldPicture& picture_of(engine::SpriteId sprite, int picture);

  /// For a held sprite with a glaze of its own, its texture with the blend colour laid on, laid out
  /// as the one of `picture_of`; otherwise null, and the blend colour multiplies as it is drawn.
  SDL_Texture* glazed(engine::SpriteId sprite, engine::Colour blend);

 private:
  struct Glazed {
    engine::Colour blend;
    OwnedTexture texture;
  };
  struct Held {
    OwnedTexture texture;
    std::optional<int> only_picture;
    std::map<int, HeldPicture> pictures;
    /// What the texture was made of, where it is glazed.
    OwnedSurface art;
    /// The latest colours laid on it, oldest first.
    std::vector<Glazed> glazes;
  };

  /// One use for each texture.
  std::vector<engine::SpriteUse> by_owner(const std::vector<engine::SpriteUse>& uses) const;
  void load(std::vector<engine::SpriteUse> uses);
  void upload(engine::SpriteUse use, const SDL_Surface& image);

  SDL_Renderer* renderer_;
  const Sprites& sprites_;
  std::filesystem::path assets_;
  /// For each sprite, the one whose texture shows it.
  std::vector<engine::SpriteId> owners_;
  /// By the owner's id; empty where it is not held.
  std::vector<Held> held_;
};

}  // namespace brinco::platform
