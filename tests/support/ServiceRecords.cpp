/*
 * Turns the service calls that a headless game has recorded into short lines that tests can
 * compare. TakeRecords picks the records of a service, and Describe writes their parameters with
 * the type marks of Typed.
 */
#include "support/ServiceRecords.h"

#include <fmt/core.h>

#include "hosts/headless/HeadlessHost.h"
#include "hosts/headless/services/ScriptedServices.h"
#include "support/HeadlessGame.h"

namespace qv {
namespace {

// Has an overload for each type that a parameter can hold, so that a bool is not written as a
// number. Fractions keep five significant digits: 0.123456f becomes `0.12346f`.
struct Typed {
    std::string operator()(const std::string& value) const { return "'" + value + "'"; }
    std::string operator()(int value) const { return std::to_string(value); }
    std::string operator()(std::int64_t value) const { return std::to_string(value) + "L"; }
    std::string operator()(float value) const { return fmt::format("{:.5g}f", value); }
    std::string operator()(double value) const { return fmt::format("{:.5g}d", value); }
    std::string operator()(bool value) const { return value ? "true" : "false"; }
    std::string operator()(const DateTime& value) const { return value.ToIso(); }
};

}  // namespace

std::string Describe(const Parameters& parameters) {
    std::string text;
    for (const auto& [key, value] : parameters)
        text += (text.empty() ? "" : " ") + key + "=" + std::visit(Typed{}, value);
    return text;
}

Lines TakeRecords(HeadlessGame& game, const std::string& service) {
    Lines lines;
    for (const ServiceRecord& record : game.host().services().TakeRecords()) {
        // The records have been taken by now, so those of other services are dropped, not kept for
        // a later call.
        if (!service.empty() && record.service != service) continue;
        lines.push_back(record.name + (record.parameters.empty() ? "" : " ") + Describe(record.parameters));
    }
    return lines;
}

}  // namespace qv
