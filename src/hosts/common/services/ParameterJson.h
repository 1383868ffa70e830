#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/services/Parameters.h"

namespace qv {

// Numbers and booleans keep their types; a date becomes its ISO text.
nlohmann::ordered_json ToJson(const Parameter::Value& value);

}  // namespace qv
