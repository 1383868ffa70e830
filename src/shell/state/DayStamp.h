#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Clock.h"

// The stored form of local dates, and its one reader. A stamp that cannot be read counts as absent.
namespace qv::DayStamp {

inline constexpr const char* kNever = "-1";

std::string Today();      // "2024_5_7"
std::string Now();        // "2024_5_7_18_3_59"
std::string TodayDate();  // "2024/05/07", as the launcher's own keys have it.

// Any of the three forms.
std::optional<DateTime> Read(std::string_view stamp);
// Puts together again what a getter has split.
std::string Join(const std::vector<std::string>& parts);

// Whole days from the stamped day's midnight until now: 0 for today, and no more than that for a day to come.
std::optional<int> DaysSince(std::string_view stamp);
// A day to come counts as today, so that setting the clock back gives nothing twice.
bool IsToday(std::string_view stamp);
// Not today, and not absent either.
bool IsFormerDay(std::string_view stamp);

}  // namespace qv::DayStamp
