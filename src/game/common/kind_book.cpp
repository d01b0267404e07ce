/*
 * Builds the kinds while the game loads. Each define ends in define_bare, which enters an empty
 * kind in kinds_ under its id and returns a reference for the caller to fill in; std::map keeps
 * such references valid while more kinds are added. move_into comes last, as it empties the
 * entries into the content.
 */
#include "game/common/kind_book.hpp"

#include "engine/data_file.hpp"

namespace brinco::game {
namespace {

std::string name_of(KindId id) {
  switch (index_of(id)) {
// Turns a row of the list into a case: P_BALL with 144 becomes "case 144", which returns the text
// P_BALL.
#define BRINCO_KIND(name, number) \
  case number: return #name;
    BRINCO_KINDS(BRINCO_KIND)
#undef BRINCO_KIND
    default: throw std::logic_error("kind " + std::to_string(index_of(id)) + " has no name");
  }
}

}  // namespace

Kind& KindBook::define(KindId id) {
  const std::optional<SpriteId> sprite = content_.sprites.find(name_of(id));
  if (!sprite) throw DataError("sprite " + name_of(id) + " is missing");
  return define(id, *sprite);
}

Kind& KindBook::define(KindId id, SpriteId sprite) {
  Kind& kind = define_bare(id);
  kind.sprite = sprite;
  return kind;
}

Kind& KindBook::define_bare(KindId id) {
  return define_bare(id, name_of(id));
}

Kind& KindBook::define_bare(KindId id, std::string name) {
  const auto [place, is_new] = kinds_.try_emplace(id);
  if (!is_new) throw std::logic_error(name + " is defined twice");
  place->second.name = std::move(name);
  return place->second;
}

void KindBook::move_into(Content& content) {
  // The collision order is worked out after the loop, when the content holds every kind of the
  // book.
  for (auto& [id, kind] : kinds_) content.kinds.put(id, std::move(kind));
  order_collisions(content);
}

void answer(Kind& kind, KindRange others, const PairHandler& handler) {
  for (const KindId other : others) kind.touch[other] = handler;
}

void ignore(Kind& kind, KindRange others) {
  for (const KindId other : others) kind.touch.erase(other);
}

}  // namespace brinco::game
