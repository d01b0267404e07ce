#pragma once

#include <pugixml.hpp>

namespace brinco::bake {

/// Replaces the animation elements under `root` by the values that they give at `time`, from 0 to
/// 1 of their course. Throws std::runtime_error on one that cannot be followed.
void freeze_animations(pugi::xml_node root, double time);

}  // namespace brinco::bake
