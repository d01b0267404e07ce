/*
 * Draws a sprite of four differently coloured pictures through a Renderer onto a surface in
 * memory. The colour of the pixels tells which picture was drawn, and the width of the texture
 * behind it tells whether the cache holds that picture alone or the whole texture.
 */
#include "platform/texture_cache.hpp"

#include <gtest/gtest.h>

#include "platform/renderer.hpp"
#include "textures.hpp"

namespace brinco::platform {
namespace {

constexpr int kSide = 20;
constexpr std::array<Uint32, 4> kColours{kRed, 0x00ff00, 0x0000ff, kWhite};

TEST(TextureCache, HoldsOnePictureAloneAndFetchesAnotherAtNeed) {
  constexpr engine::Box kBounds{0, 0, kSide, kSide};
  const engine::Sprite sign{.name = "sign",
                            .bounds = kBounds,
                            .pictures = kColours.size(),
                            .artwork = {.texture = "sign", .window = kBounds}};
  const engine::TextureLayout layout(sign);
  const OwnedSurface image = blank_texture(layout);
  for (int i = 0; i < sign.pictures; ++i) paint(image, layout.picture(i), kColours[i]);
  const test::TemporaryFolder assets;
  write_texture(assets, sign, image);

  Sprites sprites;
  const engine::SpriteId id = sprites.add(sign);
  const OwnedSurface screen = make_surface(kSide, kSide, SDL_PIXELFORMAT_RGB888);
  const OwnedRenderer target(SDL_CreateSoftwareRenderer(screen.get()));
  Renderer renderer(target.get(), sprites, assets.path());
  const auto expect_shown = [&](int picture, int texture_width) {
    const engine::View view{.size = kBounds.size()};
    renderer.draw({view, view, {{.sprite = id, .picture = picture}}}, 1);
    // SDL may batch its drawing, so the pixels are read only after a flush.
    SDL_RenderFlush(target.get());
    // Two opposite corners, so that a shifted or cropped picture shows.
    for (const int at : {0, kSide - 1}) EXPECT_EQ(pixel(screen, at, at), kColours[picture]);
    int width = 0;
    SDL_QueryTexture(renderer.textures().picture_of(id, picture).texture, nullptr, nullptr, &width,
                     nullptr);
    EXPECT_EQ(width, texture_width) << "picture " << picture;
  };

  // A picture held alone has a texture of its own width, 20, plus the padding on both sides. The
  // second round replaces the one that was held.
  for (const int picture : {3, 1}) {
    renderer.textures().hold_only({{id, picture}});
    expect_shown(picture, kSide + 2 * engine::TextureLayout::kPadding);
  }
  // Picture 2 was not announced, so drawing it brings in the whole texture.
  expect_shown(2, layout.width());
  // Two pictures of one sprite call for the whole texture as well.
  renderer.textures().hold_only({{id, 0}, {id, 3}});
  expect_shown(0, layout.width());
}

}  // namespace
}  // namespace brinco::platform
