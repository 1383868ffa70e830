#pragma once

#include <string>
#include <string_view>

namespace qv {

struct AdValue;
struct Impression;

// Tells the outside services what each advertisement has earned.
namespace AdRevenue {

// An impression that the mediation service served goes to all four services.
void ReportMediated(const Impression& impression);
// One that the mobile-advertising service served goes to attribution alone. `format` names it in the log.
void ReportDirect(std::string_view format, const AdValue& value);

// One of the second analytics service's impression events, worth so many US dollars.
void LogImpression(const std::string& event, double value, const Impression& impression);

}  // namespace AdRevenue
}  // namespace qv
