/*
 * Flattens a JSON object's text into a map of strings.
 */
#include "platform/services/Attribution.h"

#include <nlohmann/json.hpp>

namespace qv {

std::map<std::string, std::string> Attribution::ParseCallbackText(const std::string& text) {
    std::map<std::string, std::string> entries;
    // With exceptions off, malformed text gives a discarded value, which the object check rejects.
    const auto object = nlohmann::json::parse(text, nullptr, false);
    if (!object.is_object()) return entries;
    for (const auto& [key, value] : object.items()) {
        // The number 5 becomes "5".
        entries[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return entries;
}

}  // namespace qv
