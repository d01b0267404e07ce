#include "engine/content.hpp"

#include <algorithm>

namespace brinco::engine {

void order_collisions(Content& content) {
  content.colliders.clear();
  for (std::size_t number = 0; number < content.kinds.size(); ++number) {
    Collider collider{static_cast<KindId>(number), {}};
    for (const auto& [other, handler] : content.kinds[collider.kind].touch) {
      if (index_of(other) >= content.kinds.size()) continue;
      collider.responses.push_back({other, content.kinds[other].solid, handler});
    }
    // Solids first: once put back, an instance no longer touches what lies inside them.
    std::stable_partition(collider.responses.begin(), collider.responses.end(),
                          std::mem_fn(&Collider::Response::solid));
    if (!collider.responses.empty()) content.colliders.push_back(std::move(collider));
  }
}

}  // namespace brinco::engine
