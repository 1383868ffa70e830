/*
 * Walks through every stored preference and deletes the numbers that lie outside the range for
 * their key. The range comes from the first matching prefix in a table, or else from a general one
 * for the number's type. Strings are left as they are.
 */
#include "shell/state/StoredRanges.h"

#include <limits>

#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"

namespace qv::Stored {
namespace {

struct Range {
    std::string_view keysBeginningWith;
    double least;
    double most;
};

// The top of the int type, so only a negative balance can fall outside.
constexpr double kMostBalance = std::numeric_limits<int>::max();
constexpr double kMostCount = 1e9;
constexpr double kMostStars = 9;

constexpr Range kRanges[] = {
    {"PlayerGold", 0, kMostBalance},         {"PlayerDiamond", 0, kMostBalance},
    {"MusicStarCrownCount_", 0, kMostStars}, {"NormalPatternStar_", 0, kMostStars},
    {"EndlessPatternStar_", 0, kMostStars},  {"ChallengeLevelMusicStar_", 0, kMostStars},
    {"MusicSchedule_", 0, kMostStars},       {"User_Delay_Time", -1, 1},
};

// A -1 for "none" is always a default, and never stored.
constexpr Range kAnyInteger{"", 0, kMostCount};
// Unlike a whole number, a float without a range of its own may be negative.
constexpr Range kAnyFloat{"", -kMostCount, kMostCount};

Range RangeOf(std::string_view key, const Range& otherwise) {
    for (const Range& range : kRanges) {
        // The first match wins, so a longer prefix must stand before a shorter one that it begins
        // with.
        if (key.starts_with(range.keysBeginningWith)) return range;
    }
    return otherwise;
}

}  // namespace

void ForgetImpossibleNumbers() {
    for (const std::string& key : Prefs::Keys()) {
        const PrefValue value = *Prefs::Get(key);
        if (std::holds_alternative<std::string>(value)) continue;
        const int* whole = std::get_if<int>(&value);
        // A double holds each int and float exactly, so one comparison serves both types.
        const double number = whole ? static_cast<double>(*whole) : std::get<float>(value);
        const Range range = RangeOf(key, whole ? kAnyInteger : kAnyFloat);
        // Written as a test for what is kept: NaN fails both comparisons and so is deleted.
        if (number >= range.least && number <= range.most) continue;
        Log::Warning("The stored value {} cannot be {}, and is forgotten", key, number);
        Prefs::Delete(key);
    }
}

}  // namespace qv::Stored
