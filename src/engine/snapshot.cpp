/*
 * Writes a game's state as JSON below a first line that carries the version, length and checksum,
 * and reads it back. The field lists are templates that take either a Writer or a Reader, so
 * saving and loading go by the same keys. Things from the catalogues are saved by name. Globals
 * and scene are stored apart, because a scene with unusable values is dropped while the globals
 * are still read.
 */
#include "engine/snapshot.hpp"

#include <fmt/core.h>
#include <zlib.h>
#include <nlohmann/json.hpp>

namespace brinco::engine {
namespace {

using nlohmann::json;

constexpr std::string_view kSignature = "BRINCO 1 ";

/// Within this no arithmetic of the rules overflows. Only what falls for minutes on end passes it.
constexpr double kLargestNumber = 1e9;

/// A well-formed value that this build cannot take: an unknown name, or a number out of range.
struct UnusableValue : SnapshotError {
  UnusableValue() : SnapshotError("a value is out of range") {}
};

/// The fields of each saved structure are listed once, below, for both a Writer and a Reader.
template <typename Archive, typename Self>
void instance_fields(Archive& field, Self& instance) {
  // What is not listed comes back at its default: `alive` is true, which fits because only the
  // living are saved, and `slides` is false. Adding or renaming a key makes older snapshots
  // unreadable as a whole, globals included, since a missing key does not count as an
  // UnusableValue.
  field("kind", instance.kind, field.content.kinds);
  field("sprite", instance.sprite, field.content.sprites);
  field("outside", instance.outside);
  field("unseen", instance.unseen);
  field("animated", instance.animated);
  field("frame", instance.frame);
  field("blend", instance.blend);
  field("alarm", instance.alarm);
  field("position", instance.position);
  field("speed", instance.speed);
  field("scale", instance.scale);
  field("angle", instance.angle);
  field("gravity", instance.gravity);
  field("gravity_direction", instance.gravity_direction);
  field("variables", instance.variables);
}

template <typename Archive, typename Self>
void ellipse_fields(Archive& field, Self& ellipse) {
  field("position", ellipse.position);
  field("size", ellipse.size);
  field("colour", ellipse.colour);
  field("age", ellipse.age);
}

template <typename Archive, typename Self>
void scene_fields(Archive& field, Self& state) {
  field("room", state.room, field.content.rooms);
  field("view_position", state.view.position);
  field("view_angle", state.view.angle);
  field("background", state.backdrop.background, field.content.backgrounds);
  field("travelled", state.backdrop.travelled);
  field("travel_speed", state.backdrop.speed);
  field("cursor", state.cursor, field.content.sprites);
  field("random", state.random.state);
}

struct Writer {
  const Content& content;
  json& object;

  template <typename T>
  void operator()(const char* key, const T& value) {
    object[key] = value;
  }
  void operator()(const char* key, Vec2 value) { object[key] = {value.x, value.y}; }

  template <typename Id, typename Item>
  void operator()(const char* key, Id id, const Catalog<Id, Item>& catalog) {
    // A name still fits after the catalogue has been reordered, where a number would not.
    object[key] = catalog[id].name;
  }
  template <typename Id, typename Item>
  void operator()(const char* key, std::optional<Id> id, const Catalog<Id, Item>& catalog) {
    // An empty id is written as null rather than left out, because the Reader throws on a missing
    // key.
    object[key] = id ? json(catalog[*id].name) : json();
  }
};

double read_number(const json& value, double lowest = -kLargestNumber,
                   double highest = kLargestNumber) {
  const auto number = value.get<double>();
  // Negated so that a NaN, which fails every comparison, is refused too. What passes also fits a
  // 32-bit int, so callers can cast it.
  if (!(lowest <= number && number <= highest)) throw UnusableValue();
  return number;
}

struct Reader {
  const Content& content;
  const json& object;

  void operator()(const char* key, bool& value) const { object.at(key).get_to(value); }
  void operator()(const char* key, double& value) const { value = read_number(object.at(key)); }
  void operator()(const char* key, int& count) const {
    count = static_cast<int>(read_number(object.at(key), 0));
  }
  void operator()(const char* key, Colour& value) const {
    value = static_cast<Colour>(read_number(object.at(key), 0, kWhite));
  }
  void operator()(const char* key, EllipseSize& value) const {
    constexpr auto kLargest = static_cast<double>(EllipseSize::kLarge);
    // The range is checked before the cast, which would itself accept a number that names no size.
    value = static_cast<EllipseSize>(static_cast<int>(read_number(object.at(key), 0, kLargest)));
  }
  void operator()(const char* key, std::uint64_t& value) const {
    // A double holds all integers exactly only up to 2^53, so the 64 bits of the random state must
    // not pass through read_number.
    if (!object.at(key).is_number_unsigned()) throw UnusableValue();
    object.at(key).get_to(value);
  }
  void operator()(const char* key, Vec2& value) const {
    value = {read_number(object.at(key).at(0)), read_number(object.at(key).at(1))};
  }
  template <std::size_t kCount>
  void operator()(const char* key, std::array<double, kCount>& values) const {
    for (std::size_t i = 0; i < kCount; ++i) values[i] = read_number(object.at(key).at(i));
  }

  template <typename Id, typename Item>
  void operator()(const char* key, Id& id, const Catalog<Id, Item>& catalog) const {
    const std::optional<Id> found = catalog.find(object.at(key).get<std::string>());
    if (!found) throw UnusableValue();
    id = *found;
  }
  template <typename Id, typename Item>
  void operator()(const char* key, std::optional<Id>& id, const Catalog<Id, Item>& catalog) const {
    // On null the value is left alone; it is already empty, because a Reader here fills newly made
    // structures.
    if (!object.at(key).is_null()) (*this)(key, id.emplace(), catalog);
  }
};

json write_scene(const Content& content, const State& state) {
  json scene{{"instances", json::array()}, {"ellipses", json::array()}};
  Writer writer{content, scene};
  scene_fields(writer, state);
  state.instances.each([&](const Instance& instance) {
    // This reference into the array is done with before the next emplace_back, which may move the
    // elements.
    Writer item{content, scene["instances"].emplace_back()};
    instance_fields(item, instance);
  });
  for (const Ellipse& ellipse : state.ellipses) {
    Writer item{content, scene["ellipses"].emplace_back()};
    ellipse_fields(item, ellipse);
  }
  return scene;
}

State read_scene(const Content& content, const json& scene) {
  State state;
  const Reader reader{content, scene};
  scene_fields(reader, state);
  // The view's size is not saved but follows from the room, so the room must have been read by
  // now.
  if (state.room) state.view.size = content.rooms[*state.room].view_size;
  for (const json& saved : scene.at("instances")) {
    const Reader item{content, saved};
    instance_fields(item, state.instances.add({}));
  }
  for (const json& saved : scene.at("ellipses")) {
    const Reader item{content, saved};
    ellipse_fields(item, state.ellipses.emplace_back());
  }
  return state;
}

json write_globals(const Content& content, const State& state) {
  json globals = json::object();
  // The state holds bare values: the nth belongs to the nth entry of the content's list. Numbers
  // and texts go into one object, so a number and a text must not share a name.
  auto number = state.globals.begin();
  for (const Global& global : content.globals) globals[global.name] = *number++;
  auto text = state.texts.begin();
  for (const TextGlobal& global : content.texts) globals[global.name] = *text++;
  return globals;
}

/// A global that is newer than the snapshot takes its initial value.
void read_globals(const Content& content, const json& globals, State& state) {
  if (!globals.is_object()) throw SnapshotError("it holds no globals");
  for (const Global& global : content.globals) {
    const auto saved = globals.find(global.name);
    state.globals.push_back(saved == globals.end() ? global.initial
                                                   : static_cast<int>(read_number(*saved)));
  }
  for (const TextGlobal& global : content.texts) {
    // A missing text comes back empty; a value of another type throws, and the snapshot is
    // refused.
    state.texts.push_back(globals.value(global.name, ""));
  }
}

// For a body of 1200 bytes this gives BRINCO 1 1200, then the CRC-32 as eight hexadecimal digits
// and a line break.
std::string first_line(std::string_view body) {
  const uLong checksum = crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
  return fmt::format("{}{} {:08x}\n", kSignature, body.size(), checksum);
}

std::string_view unseal(std::string_view bytes) {
  const std::size_t line_end = bytes.find('\n');
  if (line_end == std::string_view::npos) throw SnapshotError("it is cut short");
  if (!bytes.starts_with(kSignature)) throw SnapshotError("it is of an unknown version");
  const std::string_view body = bytes.substr(line_end + 1);
  // Making the line anew from the body and comparing it whole checks length and checksum without
  // parsing either.
  if (!bytes.starts_with(first_line(body))) throw SnapshotError("it is cut short or altered");
  return body;
}

}  // namespace

std::string seal_snapshot(std::string_view json) {
  return first_line(json).append(json);
}

std::string encode_snapshot(const Content& content, const State& state) {
  json root;
  root["globals"] = write_globals(content, state);
  root["scene"] = write_scene(content, state);
  return seal_snapshot(root.dump());
}

State decode_snapshot(const Content& content, std::string_view bytes) try {
  const json root = json::parse(unseal(bytes));
  State state;
  try {
    // Assigned only once the whole scene has been read, so a failure leaves no half of it behind.
    state = read_scene(content, root.at("scene"));
  } catch (const UnusableValue&) {
    // The globals are the player's progress, and are worth having without their scene.
  }
  // This stands outside the inner try, so a global out of range costs the whole snapshot.
  read_globals(content, root.at("globals"), state);
  return state;
} catch (const json::exception&) {
  // Missing keys and wrong types end here too, even those in the scene, as the inner catch lets
  // them pass.
  throw SnapshotError("its contents are not those of a snapshot");
}

}  // namespace brinco::engine
