/*
 * Writes local dates as text and reads them back. All the questions about days go through
 * `DaysSince`, which relies on `Read` to turn a stamp into a date or nothing. `IsToday` and
 * `IsFormerDay` each supply their own fallback for nothing, so both are false for an absent stamp.
 */
#include "shell/state/DayStamp.h"

#include <fmt/format.h>

#include <charconv>

#include "shell/state/Stored.h"

namespace qv::DayStamp {

std::string Today() {
    const auto now = Clock::Now().Split();
    return fmt::format("{}_{}_{}", now.year, now.month, now.day);
}

std::string Now() {
    const auto now = Clock::Now().Split();
    return fmt::format("{}_{}_{}_{}_{}_{}", now.year, now.month, now.day, now.hour, now.minute, now.second);
}

std::string TodayDate() {
    const auto now = Clock::Now().Split();
    return fmt::format("{:04}/{:02}/{:02}", now.year, now.month, now.day);
}

std::optional<DateTime> Read(std::string_view stamp) {
    std::vector<int> numbers;
    for (const std::string& text : Stored::Split(stamp, stamp.find('/') == stamp.npos ? '_' : '/')) {
        const char* const end = text.data() + text.size();
        const auto read = std::from_chars(text.data(), end, numbers.emplace_back());
        // The whole part must be a number: "7x" and an empty part are both refused.
        if (read.ec != std::errc() || read.ptr != end) return std::nullopt;
    }
    // `kNever` is refused here, as "-1" reads as a single number.
    if (numbers.size() != 3 && numbers.size() != 6) return std::nullopt;
    // A stamp without a time gets zeros, which means midnight.
    numbers.resize(6);
    return DateTime::From({numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]});
}

std::string Join(const std::vector<std::string>& parts) { return fmt::format("{}", fmt::join(parts, "_")); }

std::optional<int> DaysSince(std::string_view stamp) {
    const auto date = Read(stamp);
    if (!date) return std::nullopt;
    return (Clock::Now() - date->Midnight()).WholeDays();
}

bool IsToday(std::string_view stamp) { return DaysSince(stamp).value_or(1) < 1; }

bool IsFormerDay(std::string_view stamp) { return DaysSince(stamp).value_or(0) >= 1; }

}  // namespace qv::DayStamp
