/*
 * Reads a script line by line and runs each line as one command on the player. run_script wraps
 * the line in Words; run_line looks up the first word in a table, lets the handler take its own
 * arguments and then insists that none is left. Readers and handlers report trouble as
 * std::runtime_error, which run_script turns into a ScriptError with the script's name and line
 * number. Commands ahead of the bad one have already taken effect by then.
 */
#include "replay/script.hpp"

#include <fmt/core.h>
#include <charconv>
#include <cmath>
#include <istream>
#include <map>
#include <sstream>

#include "replay/report.hpp"

namespace brinco::replay {
namespace {

using namespace engine;

constexpr double kLargestNumber = 1e9;

/// The words of one line, taken one at a time. Each reader throws if its word is not there.
class Words {
 public:
  // Without a # find returns npos, and substr then keeps the whole line. There is no quoting, so a
  // word can hold neither a space nor a #.
  explicit Words(const std::string& line) : stream_(line.substr(0, line.find('#'))) {}

  // Skips white space first, so trailing blanks do not count as a word. Once the end is reached
  // the answer stays true, and asking again does no harm.
  bool done() { return (stream_ >> std::ws).eof(); }

  std::string word() {
    std::string word;
    if (!(stream_ >> word)) throw std::runtime_error("a word is missing");
    return word;
  }

  template <typename Number>
  Number number() {
    const std::string text = word();
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end has to match, so "12px" is refused, and so is "1.5" where an int is wanted. The
    // bound is tested in negated form because NaN fails every <= and is thereby refused too.
    if (error != std::errc{} || end != text.data() + text.size() ||
        !(std::abs(static_cast<double>(value)) <= kLargestNumber)) {
      throw std::runtime_error(fmt::format("'{}' is not a number that fits here", text));
    }
    return value;
  }

  // Braces evaluate from left to right, so x is read before y; the arguments of an ordinary call
  // would have no such order.
  Vec2 point() { return {number<double>(), number<double>()}; }

  template <typename Id, typename Item>
  Id name(const Catalog<Id, Item>& catalog, std::string_view what) {
    const std::string text = word();
    const std::optional<Id> id = catalog.find(text);
    if (!id) throw std::runtime_error(fmt::format("there is no {} named '{}'", what, text));
    return *id;
  }

 private:
  std::istringstream stream_;
};

struct Context {
  Player& player;
  const Content& content;
  const Outputs& outputs;
};

void need_room(const Context& context) {
  if (!context.player.world().state().room) throw std::runtime_error("no room has been entered");
}

void set(const Context& context, Words& words) {
  const std::string name = words.word();
  // Texts are looked up first, so a name found in both catalogs would set the text.
  if (const auto text = context.content.texts.find(name)) {
    context.player.world()[*text] = words.word();
  } else if (const auto global = context.content.globals.find(name)) {
    context.player.world()[*global] = words.number<int>();
  } else {
    throw std::runtime_error(fmt::format("there is no global named '{}'", name));
  }
}

void place(const Context& context, Words& words) {
  need_room(context);
  // Read in a statement of its own, because the kind must be taken from the line before the point,
  // and call arguments have no fixed order.
  const KindId kind = words.name(context.content.kinds, "kind");
  context.player.world().create(kind, words.point());
}

void key(const Context& context, Words& words) {
  static const std::map<std::string, Key> kNames{{"Escape", Key::kEscape},
                                                 {"Backspace", Key::kBackspace},
                                                 {"Delete", Key::kDelete},
                                                 {"Z", Key::kZ}};
  const auto found = kNames.find(words.word());
  if (found == kNames.end()) {
    throw std::runtime_error("the keys are Escape, Backspace, Delete and Z");
  }
  // This only marks the key; the game sees it at the next tick.
  context.player.key(found->second);
}

void tick(const Context& context, Words& words) {
  const int frames = words.done() ? 1 : words.number<int>();
  if (frames < 0) throw std::runtime_error("frames cannot be run backward");
  context.player.tick(frames);
}

void print(const Context& context, Words& words) {
  std::vector<KindId> kinds;
  while (!words.done()) kinds.push_back(words.name(context.content.kinds, "kind"));
  // std::endl flushes every report, so a program reading through a pipe gets it at once and a
  // failed write shows up here.
  if (!(context.outputs.print << report(context.player, kinds) << std::endl)) {
    throw std::runtime_error("the output cannot be written");
  }
}

void shot(const Context& context, Words& words) {
  need_room(context);
  context.outputs.shot(context.player.world(), words.word());
}

void run_line(const Context& context, Words words) {
  static const std::map<std::string, void (*)(const Context&, Words&)> kCommands{
      {"boot", [](const Context& c, Words&) { c.player.boot(); }},
      {"room", [](const Context& c, Words& w) { c.player.enter(w.name(c.content.rooms, "room")); }},
      {"set", set},
      {"place", place},
      {"pointer", [](const Context& c, Words& w) { c.player.point(w.point()); }},
      {"down", [](const Context& c, Words&) { c.player.down(); }},
      {"up", [](const Context& c, Words&) { c.player.up(); }},
      {"key", key},
      {"click",
       [](const Context& c, Words& w) { c.player.click(w.name(c.content.kinds, "kind")); }},
      {"tick", tick},
      {"print", print},
      {"shot", shot},
  };
  // Blank lines and lines with only a comment do nothing, but run_script still counts them.
  if (words.done()) return;
  const std::string name = words.word();
  const auto command = kCommands.find(name);
  if (command == kCommands.end()) throw std::runtime_error("unknown command '" + name + "'");
  command->second(context, words);
  // Only the handler knows how many words it takes, so this check has to follow it. A surplus word
  // stops the script after the command has acted.
  if (!words.done()) throw std::runtime_error("'" + words.word() + "' is one word too many");
}

}  // namespace

void run_script(Player& player, std::istream& script, const std::string& name,
                const Outputs& outputs) {
  const Context context{player, player.world().content(), outputs};
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      run_line(context, Words(line));
    } catch (const std::runtime_error& error) {
      throw ScriptError(fmt::format("{}:{}: {}", name, number, error.what()));
    }
  }
}

}  // namespace brinco::replay
