#pragma once

#include <string>
#include <variant>

namespace qv {

// What the preference store can hold under a key.
using PrefValue = std::variant<int, float, std::string>;

}  // namespace qv
