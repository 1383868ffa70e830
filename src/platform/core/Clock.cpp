/*
 * Keeps a moment as seconds since 1970 began, on the local wall clock, and converts it to and from
 * calendar fields and ISO text. Clock::Now reads the system's time until Set anchors a virtual
 * launch moment; from then on it adds the game's unscaled time to that.
 */
#include "platform/core/Clock.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "platform/core/Time.h"

namespace qv {
namespace {

namespace chrono = std::chrono;

constexpr double kSecondsPerDay = 86400;

// What the wall clock showed when the game's clock stood at 0.
std::optional<DateTime> virtualLaunch;

bool Within(int value, int least, int most) { return value >= least && value <= most; }

DateTime SystemNow() {
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    // The offset turns UTC into local time: where it is 3600, 09:00 UTC becomes 10:00.
    return DateTime().AddSeconds(static_cast<double>(now.tv_sec + local.tm_gmtoff) + now.tv_nsec * 1e-9);
}

}  // namespace

std::optional<DateTime> DateTime::From(const Fields& f) {
    if (!Within(f.year, 1, 9999) || !Within(f.month, 1, 12) || !Within(f.day, 1, 31)) return std::nullopt;
    if (!Within(f.hour, 0, 23) || !Within(f.minute, 0, 59) || !Within(f.second, 0, 59)) return std::nullopt;
    const chrono::year_month_day date = chrono::year(f.year) / f.month / f.day;
    // The ranges above let 30 February through; this refuses it.
    if (!date.ok()) return std::nullopt;
    const auto days = chrono::sys_days(date).time_since_epoch().count();
    return DateTime(days * kSecondsPerDay + f.hour * 3600 + f.minute * 60 + f.second);
}

std::optional<DateTime> DateTime::FromIso(std::string_view text) {
    Fields f;
    int read = 0;
    // Each %n stores how far the scan came: 10 after a full date, 19 after the time. Text that
    // breaks off or runs on, such as "2027-03-01T09", leaves a count that differs from its length
    // and is refused. The widths are upper limits, so "2027-3-1" is read too.
    std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d%nT%2d:%2d:%2d%n", &f.year, &f.month, &f.day, &read, &f.hour,
                &f.minute, &f.second, &read);
    if (read == 0 || read != static_cast<int>(text.size())) return std::nullopt;
    return From(f);
}

DateTime::Fields DateTime::Split() const {
    // Rounding down keeps moments before 1970 right: -1 s is day -1 and second 86399, so 23:59:59
    // on 31 December 1969.
    const double days = std::floor(seconds_ / kSecondsPerDay);
    const chrono::year_month_day date{chrono::sys_days(chrono::days(static_cast<int>(days)))};
    const int seconds = static_cast<int>(seconds_ - days * kSecondsPerDay);
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = seconds / 3600,
            .minute = seconds / 60 % 60,
            .second = seconds % 60};
}

std::string DateTime::ToIso() const {
    const Fields f = Split();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", f.year, f.month, f.day, f.hour, f.minute, f.second);
}

DateTime DateTime::Midnight() const { return DateTime(std::floor(seconds_ / kSecondsPerDay) * kSecondsPerDay); }

DateTime Clock::Now() { return virtualLaunch ? virtualLaunch->AddSeconds(Time::UnscaledNow()) : SystemNow(); }

// Takes off the time already run, so that Now gives this moment straight away. Set at 100 s on the
// game's clock, it reads 30 s later at 130 s.
void Clock::Set(DateTime now) { virtualLaunch = now.AddSeconds(-Time::UnscaledNow()); }

}  // namespace qv
