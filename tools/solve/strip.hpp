#pragma once

#include "solve/course.hpp"

namespace brinco::solve {

/// Draws the whole level, screen after screen, as FOLDER/ROOM-1.png and so on. The run's path is
/// white, and red while the button is down; the beats are marked along the floor.
void draw_strip(const Course& course, const Inputs& run, const std::filesystem::path& assets,
                const std::filesystem::path& folder);

}  // namespace brinco::solve
