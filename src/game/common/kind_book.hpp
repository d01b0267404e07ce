#pragma once

#include <map>
#include <string>

#include "game/common/kinds.hpp"

namespace brinco::game {

/// Where the folders of the game write down their kinds while it loads.
class KindBook {
 public:
  explicit KindBook(const Content& content) : content_(content) {}

  /// A kind that shows the sprite of its own name; throws DataError if there is none.
  Kind& define(KindId id);
  Kind& define(KindId id, SpriteId sprite);
  /// A kind with no sprite.
  Kind& define_bare(KindId id);
  /// For a family that comes from a table and has no constants of its own.
  Kind& define_bare(KindId id, std::string name);

  /// A kind that has been defined.
  Kind& operator[](KindId id) { return kinds_.at(id); }
  const Content& content() const { return content_; }

  void move_into(Content& content);

 private:
  const Content& content_;
  std::map<KindId, Kind> kinds_;
};

/// Makes a kind answer a touch of any of `others` with `handler`, in place of any earlier answer.
void answer(Kind& kind, KindRange others, const PairHandler& handler);
/// Makes a kind pass through `others`.
void ignore(Kind& kind, KindRange others);

/// A handler for any event.
inline void destroy_self(World& world, Instance& self) {
  world.destroy(self);
}

/// A handler that sets both scales.
inline auto scale_to(double factor) {
  return [factor](World&, Instance& self) { self.resize(factor); };
}

/// A handler that turns the picture, and the shape with it.
inline auto turn_by(double degrees) {
  return [degrees](World&, Instance& self) { self.angle += degrees; };
}

}  // namespace brinco::game
