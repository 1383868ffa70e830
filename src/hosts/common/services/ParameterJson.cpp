/*
 * Converts whichever type a parameter holds by visiting its variant.
 */
#include "hosts/common/services/ParameterJson.h"

#include <nlohmann/json.hpp>

namespace qv {

nlohmann::ordered_json ToJson(const Parameter::Value& value) {
    const auto convert = []<class T>(const T& held) -> nlohmann::ordered_json {
        // Decided at compile time for each type, so a new alternative must either convert to JSON
        // itself or get a branch here.
        if constexpr (std::is_same_v<T, DateTime>) {
            return held.ToIso();
        } else {
            return held;
        }
    };
    return std::visit(convert, value);
}

}  // namespace qv
