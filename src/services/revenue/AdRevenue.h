#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <string>

namespace qv {

struct AdValue;
struct Impression;

// Tells the outside services what each advertisement has earned.
namespace AdRevenue {

// An impression that the mediation service served goes to all four services.
void ReportMediated(const Impression& impression);
// One that the mobile-advertising service served goes to attribution alone, and to the log as `logLine` says: with the
// millionths, the currency and the revenue.
using DirectLogLine = fmt::format_string<std::int64_t, const std::string&, double>;
void ReportDirect(DirectLogLine logLine, const AdValue& value);

// One of the second analytics service's impression events, worth so many US dollars.
void LogImpression(const std::string& event, double value, const Impression& impression);

}  // namespace AdRevenue
}  // namespace qv
