// Changed bytes seldom get past the JSON parser, so most mutations change one value instead.

#include <nlohmann/json.hpp>
#include <random>

#include "fuzz/trials.hpp"

// The byte mutator of libFuzzer itself, which its runtime supplies.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

namespace brinco::fuzz {
namespace {

using nlohmann::json;

constexpr std::array kAwkwardNumbers{0.0, 1.0,   -1.0, 2.0, 3.0,  7.0,  11.0,
                                     0.5, 250.0, 1e-9, 1e9, -1e9, 1e300};
/// One mutation in so many is of bytes.
constexpr unsigned kByteMutationOdds = 4;

// The items must not be empty, since their number is the divisor.
template <typename Items>
auto& any_of(Items& items, std::minstd_rand& random) {
  return *std::next(items.begin(), random() % items.size());
}

// Walks down one random branch and replaces the leaf at its end. The elements of an array keep the
// array's key, so names inside a list are still recognised. An empty object or array counts as a
// leaf, and a string under an unlisted key becomes a number.
void change_a_value(json& node, const std::string& key, std::minstd_rand& random) {
  if (node.is_structured() && !node.empty()) {
    const auto child = std::next(node.begin(), random() % node.size());
    change_a_value(*child, node.is_object() ? child.key() : key, random);
  } else if (key == "kind") {
    node = any_of(content().kinds, random).name;
  } else if (key == "room") {
    node = any_of(content().rooms, random).name;
  } else if (key == "sprite" || key == "cursor") {
    // Null half of the time, which stands beside a real name as the other choice.
    node = random() % 2 == 0 ? json() : json(any_of(content().sprites, random).name);
  } else if (node.is_boolean()) {
    node = !node.get<bool>();
  } else {
    node = any_of(kAwkwardNumbers, random);
  }
}

/// Instances hold nearly all that can go wrong, but are only one branch of many.
void change_a_snapshot(json& root, std::minstd_rand& random) {
  const json::json_pointer instances("/scene/instances");
  // The pointer is followed only where the path exists, because indexing with it would otherwise
  // create the path.
  change_a_value(root.contains(instances) && random() % 2 == 0 ? root[instances] : root, "",
                 random);
}

std::size_t mutate(std::uint8_t* data, std::size_t size, std::size_t room, unsigned seed) {
  std::minstd_rand random(seed);
  // Text that does not parse gives a discarded value instead of an exception. That is no object,
  // so it goes to the byte mutator.
  json root = json::parse(data, data + size, nullptr, false);
  if (!root.is_object() || random() % kByteMutationOdds == 0) {
    return LLVMFuzzerMutate(data, size, room);
  }
  change_a_snapshot(root, random);
  // The copy stops at the room there is, so a longer text is cut and the size returned never
  // exceeds the buffer.
  return root.dump().copy(reinterpret_cast<char*>(data), room);
}

}  // namespace
}  // namespace brinco::fuzz

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t room, unsigned seed) {
  return brinco::fuzz::mutate(data, size, room, seed);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  brinco::fuzz::try_snapshot({reinterpret_cast<const char*>(data), size});
  return 0;
}
