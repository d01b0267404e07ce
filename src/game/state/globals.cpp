/*
 * Registers the game's global variables by expanding the BRINCO_GLOBALS list with one macro for
 * single values and one for arrays.
 */
#include "game/common/globals.hpp"

#include <fmt/core.h>

#include "game/state/state.hpp"

namespace brinco::game {
namespace {

/// The last of the initial values serves for all the rest of the array.
void add_array(Content& content, std::string_view name, int lowest, int highest,
               std::initializer_list<int> initials) {
  const auto* initial = initials.begin();
  for (int index = lowest; index <= highest; ++index) {
    content.globals.add({fmt::format("{}[{}]", name, index), *initial});
    // Stepping stops at the last value: initials {5, 7} over indices 1 to 4 give 5, 7, 7, 7. The
    // list must hold at least one value, since the first pass reads it unchecked.
    if (initial + 1 != initials.end()) ++initial;
  }
}

}  // namespace

void define_globals(Content& content) {
#define BRINCO_ONE(constant, name, initial) content.globals.add({name, initial});
#define BRINCO_ARRAY(name, lowest, highest, ...) \
  add_array(content, #name, lowest, highest, {__VA_ARGS__});
  BRINCO_GLOBALS(BRINCO_ONE, BRINCO_ARRAY)
#undef BRINCO_ONE
#undef BRINCO_ARRAY
  content.texts.put(global::bannerId, {"bannerId"});
}

}  // namespace brinco::game
