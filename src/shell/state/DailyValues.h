#pragma once

#include <string>
#include <vector>

#include "shell/state/Stored.h"

namespace qv {

// What `GameCacheData` stores for the features that count by calendar day. The stamps are `DayStamp` texts. Nothing
// happens at midnight: a counter starts afresh when its feature next looks at its stamp.
struct DailyValues {
    // The daily challenge.
    Pref<std::string> CurrentChallengeLevel{"CurrentChallengeLevel_", "null"};  // Today's song.
    Pref<int> ChallengeLevelNumber{"ChallengeLevelNumber_"};                    // Times offered today.
    Pref<int> ChallengeLevelRewardNumber{"ChallengeLevelRewardNumber_"};        // Tiers paid today.
    Pref<int> ChallengeLevelAdPlayNumber{"ChallengeLevelAdPlayNumber_"};        // Videos watched today.
    Pref<int> ChallengeLevelPattern{"ChallengeLevelPattern_"};  // 1 while the current run is a challenge run.
    Pref<int> ChallengeLevelStartUIShow{"ChallengeLevelStartUIShow_"};
    Pref<int> ChallengeLevelDayNumber{"ChallengeLevelDayNumber_"};
    Pref<std::string> PushChallengeLevelUpDataTime{"PushChallengeLevelUpDataTime_", "-1"};
    int GetChallengeLevelMusicStar() const;
    // Only raises today's best, except that -1 clears it.
    void SetChallengeLevelMusicStar(int count);
    void SetChallengeLevelTimeUpdate(const std::string& stamp);
    // Today's challenge has not been begun.
    bool IsShowChallengeLevelButton() const;
    // On a new day, starts that day's challenge afresh and answers true.
    bool GetChallengeLevelTimeUpdate();

    // Offers shown today: on the first home visit after a launch, and (`Home`) on later ones.
    Pref<int> PushRoleNumber{"PushRoleNumber_"};
    Pref<int> PushMusicNumber{"PushMusicNumber_"};
    Pref<int> PushGoldNumber{"PushGoldNumber_"};
    Pref<int> PushRoleNumberHome{"PushRoleNumberHome_"};
    Pref<int> PushMusicNumberHome{"PushMusicNumberHome_"};
    Pref<int> PushGoldNumberHome{"PushGoldNumberHome_"};
    Pref<int> PushAdsShowAppOpenNumber{"PushAdsShowAppOpenNumber_"};
    Pref<int> PushAdsShowBackNumber{"PushAdsShowBackNumber_"};
    Pref<int> PushNumber{"PushNumber_"};
    // On a new day, clears `PushNumber`.
    void GetPushNumberTime();

    // The lucky wheel. `GoLuckyDrawNumber` is the draws left today.
    Pref<int> LuckyDrawNumber{"LuckyDrawNumber_"};
    Pref<int> LuckyDrawDay{"LuckyDrawDay_"};
    Pref<int> GoLuckyDrawStartUIShow{"GoLuckyDrawStartUIShow_"};
    int GetGoLuckyDrawNumber() const { return Prefs::GetInt("GoLuckyDrawNumber"); }
    void SetGoLuckyDrawNumber(int value) { Prefs::SetInt("GoLuckyDrawNumber", value); }
    std::vector<std::string> GetGoLuckyDrawTime() const { return Stored::StampParts("GoLuckyDrawTime_"); }
    void SetGoLuckyDrawTime(const std::string& stamp) { Prefs::SetString("GoLuckyDrawTime_", stamp); }

    // The login calendar. `LoginReward` is the stamp of the last claim; `UnlockNumber` the days claimed this week.
    Pref<int> GetContinuousLoginNumber{"GetContinuousLoginNumber_"};
    Pref<std::string> AutoLoginUIPanelTimer{"AutoLoginUIPanelTimer_", "-1"};
    std::string GetLoginReward() const { return Prefs::GetString("LoginReward_", "-1"); }
    void SetLoginReward(const std::string& value) { Prefs::SetString("LoginReward_", value); }
    int GetLoginRewardUnlockNumber() const { return Prefs::GetInt("LoginRewardUnlockNumber_"); }
    void SetLoginRewardUnlockNumber() { Stored::AddOne("LoginRewardUnlockNumber_"); }
    void SetResetLoginRewardUnlockNumber() { Prefs::SetInt("LoginRewardUnlockNumber_", 0); }
    int GetLoginRewardWeek() const { return Prefs::GetInt("LoginRewardWeek_"); }
    void SetLoginRewardWeek() { Stored::AddOne("LoginRewardWeek_"); }

    // The card flip.
    Pref<int> FirstDailyReward{"FirstDailyReward_"};  // 1 once its first big prize was won.
    int GetDailyRewardSumNumber() const { return Prefs::GetInt("DailyRewardSumNumber"); }
    void SetDailyRewardSumNumber(int value) { Prefs::SetInt("DailyRewardSumNumber", value); }

    // Gold for a video.
    Pref<int> GoldAdNumber{"GoldAdNumber_"};
    Pref<std::string> GoldAdUpDataTime{"GoldAdUpDataTime_", "-1"};

    // The dice games. The lists of cats read these; nothing writes them.
    Pref<std::string> SieveNumberTime{"SieveNumberTime_", "-1"};
    Pref<std::string> SievePlayDiceNumberTime{"SievePlayDiceNumberTime_", "-1"};
    Pref<int> MonopolyPlayDiceNumber{"MonopolyPlayDiceNumber_"};

    // True for the first level of each day; asking uses it up.
    bool GetLevelInDailyFirstTime();
    void SetLevelInDailyFirstTime(const std::string& stamp);
};

}  // namespace qv
