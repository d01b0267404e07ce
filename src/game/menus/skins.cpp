// Each vehicle has a family of eleven objects: number 00 shows the skin that it wears, and 01 to 10
// are the tiles of its skins. The chooser and the shop use the same ones, by global::tienda.

#include <fmt/core.h>

#include "game/common/saves.hpp"
#include "game/common/vehicle_table.hpp"
#include "game/menus/menus.hpp"

namespace brinco::game {
namespace {

/// The families follow one another from this object number, in the order of TABLA_VEHICULOS.
constexpr KindId kFirstSkinObject{700};
constexpr int kPreviewNumber = 0;
constexpr int kFirstLockedSkin = 6;
constexpr int kPrice = 15;

constexpr double kScale = 0.75;
/// The vehicles' sprites come in several sizes; every tile and preview shows its own at these.
constexpr double kTileSide = 95;
constexpr double kPreviewSide = 104;
constexpr Vec2 kPriceTagDrop{0, 10};
/// A tile answers on the whole of the niche that it stands in.
constexpr Box kNiche{-49, -62, 49, 64};

/// Whether a preview starts its animation over in every step, or lets it run.
enum FrameRule { kRestart, kRun };

/// A family's names, sprites and locks are those of its vehicle in TABLA_VEHICULOS.
struct Family {
  KindId vehicle;
  FrameRule frames;
};

// clang-format off
constexpr std::array<Family, TABLA_VEHICULOS.size()> TABLA_TIENDA{{
    {P_BALL, kRestart},       {P_NAVE, kRun},        {P_ROBOT, kRun},        {P_METEOR, kRun},
    {P_BEAT, kRestart},       {P_QEL, kRestart},     {P_ESTRELLA, kRestart}, {P_FLYNG, kRestart},
    {P_UFO, kRestart},        {P_SPIDER, kRun},      {P_WAVE, kRestart},     {P_GRAVITY, kRestart},
    {P_BALL_DOBLE, kRestart}, {P_VORBA, kRestart},   {P_ANTIJUMP, kRestart}, {P_OJO, kRestart},
    {P_TELEP, kRestart},      {P_JETPACK, kRestart}, {P_VOIDER, kRun},       {P_BOMB, kRun},
}};
// clang-format on

constexpr SpriteId kStillPreview = offset(sprite::S_QEL, 2);

/// One skin of one vehicle.
struct Skin {
  const VehicleRow& vehicle;
  int number;

  SpriteId sprite() const { return offset(shown_family(vehicle), number - 1); }
  bool lockable() const { return vehicle.owned && number >= kFirstLockedSkin; }
  /// Only for a lockable skin.
  GlobalId owned() const { return (*vehicle.owned)[number]; }
};

void add_at_size(Canvas& canvas, const World& world, Stamp stamp, double side) {
  const double own_side = world.content().sprites[stamp.sprite].bounds.size().y * kScale;
  stamp.scale = stamp.scale * (side / own_side);
  canvas.add(stamp);
}

void draw_preview(Canvas& canvas, const World& world, const Instance& self) {
  add_at_size(canvas, world, canvas.stamp_of(self), kPreviewSide);
}

/// The shop's padlock is a price tag, and behind it stands the skin that it sells.
void draw_tile(Canvas& canvas, const World& world, const Instance& self) {
  Stamp stamp = canvas.stamp_of(self);
  if (stamp.sprite == sprite::S_ICONOS_CANDADO && world[global::tienda] == kBuyMode) {
    const Pose on_show{self.position - kPriceTagDrop};
    add_at_size(canvas, world,
                {world.kind_of(self).sprite.value(), 0, on_show, on_show, self.scale}, kTileSide);
    stamp.from = stamp.to = {self.position + kPriceTagDrop};
  }
  add_at_size(canvas, world, stamp, kTileSide);
}

void show_worn_skin(World& world, Instance& self, Family family) {
  const VehicleRow& row = vehicle_row(family.vehicle);
  const auto sprites = row.kind == P_NAVE ? family_under_gravity(world, row) : shown_family(row);
  const std::optional<SpriteId> skin = chosen_skin(world, row, sprites);
  if (!skin) return;
  if (skin == kStillPreview) {
    self.show_still(*skin, 0);
  } else if (family.frames == kRun) {
    self.animate(*skin);
  } else {
    self.play(*skin);
  }
}

/// The padlock has a frame for each mode; that of the shop carries the price.
void show_skin_or_padlock(World& world, Instance& self, Skin skin) {
  const int mode = world[global::tienda];
  if (!is_flag(mode)) return;
  if (world[skin.owned()] == 1) {
    self.animate(skin.sprite());
  } else {
    self.show_still(sprite::S_ICONOS_CANDADO, mode);
  }
}

void choose(World& world, Skin skin) {
  world[global::player[skin.vehicle.k]] = skin.number;
  world.save(TABLA_SAVES.progress);
}

/// Buying a skin does not put it on.
void buy(World& world, Skin skin) {
  if (world[global::coinsxd] < kPrice) return;
  world[global::coinsxd] -= kPrice;
  world[skin.owned()] = 1;
  world.save(TABLA_SAVES.progress);
}

void choose_or_buy(World& world, Skin skin) {
  const bool owned = world[skin.owned()] == 1;
  if (world[global::tienda] == kChooseMode && owned) choose(world, skin);
  if (world[global::tienda] == kBuyMode && !owned) buy(world, skin);
}

Kind& define_member(KindBook& kinds, const VehicleRow& row, int number) {
  const KindId id = offset(kFirstSkinObject, (row.k - 1) * (kSkinCount + 1) + number);
  return kinds.define_bare(id, fmt::format("{}_{:02}", row.tiles, number));
}

/// Defines the preview of the worn skin.
void MUESTRA_SKIN(KindBook& kinds, Family family) {
  const VehicleRow& row = vehicle_row(family.vehicle);
  Kind& preview = define_member(kinds, row, kPreviewNumber);
  preview.sprite = shown_family(row);
  preview.create = scale_to(kScale);
  preview.step = [family](World& world, Instance& self) { show_worn_skin(world, self, family); };
  preview.draw = draw_preview;
}

/// Defines the tile of a free skin.
Kind& ICONO_SKIN(KindBook& kinds, Skin skin) {
  Kind& tile = define_member(kinds, skin.vehicle, skin.number);
  tile.sprite = skin.sprite();
  tile.shape = Shape::box(Transform{.scale = {1 / kScale, 1 / kScale}}.apply(kNiche));
  tile.create = scale_to(kScale);
  tile.released_over = [skin](World& world, Instance&) { choose(world, skin); };
  tile.draw = draw_tile;
  return tile;
}

/// Defines the tile of a skin that is locked until it is bought or won.
void ICONO_SKIN_CANDADO(KindBook& kinds, Skin skin) {
  Kind& tile = ICONO_SKIN(kinds, skin);
  tile.step = [skin](World& world, Instance& self) { show_skin_or_padlock(world, self, skin); };
  tile.released_over = [skin](World& world, Instance&) { choose_or_buy(world, skin); };
}

void define_family(KindBook& kinds, Family family) {
  MUESTRA_SKIN(kinds, family);
  for (int number = 1; number <= kSkinCount; ++number) {
    const Skin skin{vehicle_row(family.vehicle), number};
    if (skin.lockable()) {
      ICONO_SKIN_CANDADO(kinds, skin);
    } else {
      ICONO_SKIN(kinds, skin);
    }
  }
}

}  // namespace

void define_skins(KindBook& kinds) {
  for (const Family family : TABLA_TIENDA) define_family(kinds, family);
}

}  // namespace brinco::game
