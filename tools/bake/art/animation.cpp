/*
 * Turns an animated SVG tree into a still one by writing each animation's value at a given time
 * onto the element that holds it. freeze_animations walks the tree and hands each animation to
 * apply, which asks value_at for the value and then stores it. value_at picks the key values on
 * either side of the time, and combine blends them number by number. Animations of one element
 * build on each other: an additive one reads what an earlier one has written. What cannot be
 * followed throws instead of being baked wrongly.
 */
#include "bake/art/animation.hpp"

#include <fmt/core.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

#include "bake/art/xml.hpp"

namespace brinco::bake {
namespace {

/// Keeps a key time written as 0.3334 or 0.3 from missing the frame that it was meant for.
constexpr double kTimeTolerance = 1e-3;

/// What a style sheet may set as well. An animation overrules it, which an attribute does not.
constexpr std::array<std::string_view, 13> kProperties = {
    "color",          "display",      "fill",      "fill-opacity",     "opacity",
    "stop-color",     "stop-opacity", "stroke",    "stroke-dasharray", "stroke-dashoffset",
    "stroke-opacity", "stroke-width", "visibility"};

// Items lose the white space around them, and a closing semicolon adds no empty item: `0; 1 ;`
// gives `0` and `1`.
std::vector<std::string> split(const std::string& list) {
  std::vector<std::string> items;
  std::istringstream stream(list);
  for (std::string item; std::getline(stream >> std::ws, item, ';');) {
    items.push_back(item.erase(item.find_last_not_of(" \t\n") + 1));
  }
  return items;
}

// `values` overrules `from` and `to`, which count as a list of two. The result is never empty,
// which the index arithmetic in value_at relies on.
std::vector<std::string> values_of(pugi::xml_node animation) {
  std::vector<std::string> values = split(animation.attribute("values").value());
  if (!values.empty()) return values;
  if (!animation.attribute("from") || !animation.attribute("to")) {
    throw std::runtime_error("an animation needs values, or from and to");
  }
  return {animation.attribute("from").value(), animation.attribute("to").value()};
}

std::vector<double> key_times_of(pugi::xml_node animation, std::size_t count, bool discrete) {
  std::vector<double> times;
  for (const std::string& time : split(animation.attribute("keyTimes").value())) {
    times.push_back(std::atof(time.c_str()));
  }
  if (times.empty()) {
    // Without keyTimes the values are spread evenly. Three linear values lie at 0, 0.5 and 1, with
    // the last reached at the end; four discrete ones start at 0, 0.25, 0.5 and 0.75, since the
    // last needs time to be seen. A single value counts as one span, which avoids a division by
    // zero.
    const double spans = discrete || count == 1 ? count : count - 1;
    for (std::size_t i = 0; i < count; ++i) times.push_back(i / spans);
  }
  // value_at needs these rules: a first time of 0 puts a key at or before any time from 0 on, and
  // the binary search needs sorted times.
  if (times.size() != count || times.front() != 0 || !std::ranges::is_sorted(times)) {
    throw std::runtime_error(fmt::format("keyTimes \"{}\" must rise from 0, one for each value",
                                         animation.attribute("keyTimes").value()));
  }
  return times;
}

// Gives combine decimal numbers to work on: `#ff8000` becomes `rgb(255,128,0)`. Anything but six
// hexadecimal digits, such as a name or `#fff`, comes back unchanged.
std::string with_decimal_colour(const std::string& value) {
  unsigned red = 0;
  unsigned green = 0;
  unsigned blue = 0;
  if (std::sscanf(value.c_str(), "#%2x%2x%2x", &red, &green, &blue) != 3) return value;
  return fmt::format("rgb({},{},{})", red, green, blue);
}

/// Combines two values number by number, keeping the text between the numbers of the first.
std::string combine(const std::string& first, const std::string& second, auto operation) {
  static const std::regex kNumber(R"([-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?)");
  const std::string others = with_decimal_colour(second);
  const auto mismatch = [&] {
    return std::runtime_error(
        fmt::format("animation values \"{}\" and \"{}\" differ in form", first, second));
  };
  std::sregex_iterator other(others.begin(), others.end(), kNumber);
  // Halfway between `0 10` and `10 30` this gives 5 and 20. Each number of the first value takes
  // the next one of the second, so both need equally many; the check here finds too few in the
  // second and the one below too many.
  const std::string result =
      replace_each(with_decimal_colour(first), kNumber, [&](const std::smatch& own) {
        if (other == std::sregex_iterator()) throw mismatch();
        // The space keeps apart numbers that only a sign or a point had separated.
        return fmt::format(" {:g}", operation(std::stod(own.str()), std::stod((other++)->str())));
      });
  if (other != std::sregex_iterator()) throw mismatch();
  return result.substr(result.starts_with(' ') ? 1 : 0);
}

std::string value_at(pugi::xml_node animation, double time) {
  const std::string_view mode = animation.attribute("calcMode").as_string("linear");
  const bool discrete = mode == "discrete";
  if (!discrete && mode != "linear") {
    throw std::runtime_error(fmt::format("calcMode \"{}\" cannot be baked", mode));
  }
  const std::vector<std::string> values = values_of(animation);
  const std::vector<double> times = key_times_of(animation, values.size(), discrete);
  // The index of the first key later than the time, so the key before it is the one in force.
  // Discrete values hold until the next key, and the last value holds to the end.
  const std::size_t next = std::ranges::upper_bound(times, time + kTimeTolerance) - times.begin();
  if (discrete || next == values.size()) return values[next - 1];
  // With keys at 0, 0.5 and 1, time 0.75 lies between the second and third, and part is 0.5. The
  // tolerance may pick a key slightly later than the time, which would make part negative; max
  // holds it at 0. The divisor is above zero because the next key lies beyond the tolerance.
  const double part = std::max(0.0, (time - times[next - 1]) / (times[next] - times[next - 1]));
  return combine(values[next - 1], values[next],
                 [part](double from, double to) { return std::lerp(from, to, part); });
}

void apply(pugi::xml_node animation, double time) {
  const pugi::xml_node target = animation.parent();
  const char* name = animation.attribute("attributeName").as_string("transform");
  const bool additive = animation.attribute("additive").value() == std::string_view("sum");
  const std::string base = additive ? target.attribute(name).value() : "";
  std::string value = value_at(animation, time);
  if (is(animation, "animateTransform")) {
    const char* type = animation.attribute("type").as_string("translate");
    // A transform that adds is appended to the list already there, so it acts within the earlier
    // ones; otherwise it replaces the whole attribute.
    value = fmt::format("{}{}{}({})", base, base.empty() ? "" : " ", type, value);
  } else if (!base.empty()) {
    value = combine(value, base, std::plus());
  }
  set_attribute(target, name, value);
  if (std::ranges::count(kProperties, name) != 0) {
    // A style declaration beats an attribute of the same name, so the value goes there too, at the
    // end, where it wins over earlier declarations.
    set_attribute(target, "style",
                  fmt::format("{};{}:{}", target.attribute("style").value(), name, value));
  }
}

}  // namespace

void freeze_animations(pugi::xml_node root, double time) {
  for (pugi::xml_node element : elements_of(root)) {
    if (is(element, "animateMotion") || is(element, "set")) {
      throw std::runtime_error(fmt::format("<{}> cannot be baked", element.name()));
    }
    if (!is(element, "animate") && !is(element, "animateTransform")) continue;
    apply(element, time);
    // The tree is used up by this: freezing another moment needs a fresh copy with its animations
    // still in it.
    element.parent().remove_child(element);
  }
}

}  // namespace brinco::bake
