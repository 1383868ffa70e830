/*
 * Keeps the counters that start afresh by calendar day. `BeginDay` compares a key's stamp with
 * today and writes the new stamp in the same step, so it answers true once a day for each key. The
 * getters built on it therefore change what is stored, and a second call on the same day finds
 * nothing to do.
 */
#include "shell/state/DailyValues.h"

#include "shell/state/DayStamp.h"

namespace qv {
namespace {

constexpr const char* kChallengeDayKey = "ChallengeLevelTimeUpdate_";
constexpr const char* kChallengeStarsKey = "ChallengeLevelMusicStar_";
constexpr const char* kFirstLevelDayKey = "LevelInDailyFirstTime_";

// True, with today stamped, unless the key held today already.
bool BeginDay(const char* key) {
    if (DayStamp::IsToday(Prefs::GetString(key))) return false;
    Prefs::SetString(key, DayStamp::Today());
    return true;
}

}  // namespace

int DailyValues::GetChallengeLevelMusicStar() const { return Prefs::GetInt(kChallengeStarsKey); }

void DailyValues::SetChallengeLevelMusicStar(int count) {
    // -1 stores 0 first; the `Raise` below then gets -1, which is lower, and leaves the 0.
    if (count == -1) Prefs::SetInt(kChallengeStarsKey, 0);
    Stored::Raise(kChallengeStarsKey, count);
}

void DailyValues::SetChallengeLevelTimeUpdate(const std::string& stamp) { Prefs::SetString(kChallengeDayKey, stamp); }

// Looks at the stamp without writing it, so showing the button does not begin the challenge.
bool DailyValues::IsShowChallengeLevelButton() const { return !DayStamp::IsToday(Prefs::GetString(kChallengeDayKey)); }

bool DailyValues::GetChallengeLevelTimeUpdate() {
    if (!BeginDay(kChallengeDayKey)) return false;
    ChallengeLevelNumber = 0;
    SetChallengeLevelMusicStar(-1);
    ChallengeLevelRewardNumber = 0;
    ChallengeLevelAdPlayNumber = 0;
    return true;
}

void DailyValues::GetPushNumberTime() {
    if (BeginDay("PushNumberTime_")) PushNumber = 0;
}

bool DailyValues::GetLevelInDailyFirstTime() { return BeginDay(kFirstLevelDayKey); }

void DailyValues::SetLevelInDailyFirstTime(const std::string& stamp) { Prefs::SetString(kFirstLevelDayKey, stamp); }

}  // namespace qv
