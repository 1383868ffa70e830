/*
 * Sets an event's value by key without disturbing the order: rewriting "a" in a, b leaves it
 * first.
 */
#include "platform/services/Parameters.h"

#include <algorithm>

namespace qv {

void SetParameter(Parameters& parameters, std::string_view key, Parameter::Value value) {
    const auto found = std::ranges::find(parameters, key, &Parameter::key);
    if (found != parameters.end()) {
        found->value = std::move(value);
    } else {
        parameters.push_back({std::string(key), std::move(value)});
    }
}

}  // namespace qv
