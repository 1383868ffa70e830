#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// The time between two moments.
struct TimeSpan {
    double seconds = 0;

    double Minutes() const { return seconds / 60; }
    // Towards zero, so less than a day either way is 0.
    int WholeDays() const { return static_cast<int>(seconds / 86400); }
};

// A moment as the player's wall clock and calendar show it; it has no time zone.
class DateTime {
public:
    struct Fields {
        int year = 1970;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;
    };

    DateTime() = default;

    // None unless the fields name a real moment in the years 1 to 9999.
    static std::optional<DateTime> From(const Fields& fields);
    // Reads "2027-03-01T09:00:00", or the date alone.
    static std::optional<DateTime> FromIso(std::string_view text);

    Fields Split() const;
    std::string ToIso() const;
    DateTime Midnight() const;
    DateTime AddSeconds(double seconds) const { return DateTime(seconds_ + seconds); }
    DateTime AddDays(int days) const { return AddSeconds(days * 86400.0); }

    TimeSpan operator-(const DateTime& other) const { return {seconds_ - other.seconds_}; }
    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(double seconds) : seconds_(seconds) {}

    double seconds_ = 0;  // Since 1970 began.
};

namespace Clock {

// The system's local time, until Set is called.
DateTime Now();

// From here on the wall clock starts at this moment and moves with the game's clock.
void Set(DateTime now);

}  // namespace Clock
}  // namespace qv
