#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/Clock.h"

namespace qv {

// One named value of an event. The type is part of the format that the receiving service stores.
struct Parameter {
    using Value = std::variant<std::string, int, std::int64_t, float, double, bool, DateTime>;

    std::string key;
    Value value;

    bool operator==(const Parameter&) const = default;
};

// An event's values, in the order in which they are sent.
using Parameters = std::vector<Parameter>;

// Overwrites the key's value where it stands, or else appends it.
void SetParameter(Parameters& parameters, std::string_view key, Parameter::Value value);

}  // namespace qv
