#pragma once

#include <string>

namespace qv {

// The name of the cat that is to be seen in the level, told by its model; the names run together if there are several.
// The game must be a `HeadlessGame`.
std::string CatOnTrack();

}  // namespace qv
