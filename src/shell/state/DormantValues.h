/*
 * Gives typed access to a set of keys in the save. Plain values are `Pref` members that carry
 * their key and, where needed, a default; values kept per id build their key on each call, and
 * dates are written as one text and read back in parts. `GameCacheData` inherits all of this
 * beside its other topics, so a member name used here must not appear in another of its bases, or
 * unqualified uses become ambiguous.
 */
#pragma once

#include <string>
#include <vector>

#include "shell/state/Stored.h"

namespace qv {

// Stored values that no feature reads or writes at present. Their keys stay reserved in the save format.
struct DormantValues {
    Pref<int> UnlockInsertScreen{"UnlockInsertScreen_"};
    // The key is not always the member's name with an underscore behind it: this one has an
    // underscore in front as well, and `UnlockNewMysterious` has none. Copy keys exactly, because
    // a changed key no longer finds the value saved under the old one.
    Pref<int> CumulativeNumber{"_CumulativeNumber_"};
    Pref<int> PayNumber{"PayNumber_"};
    Pref<int> GetRewardNumber{"GetRewardNumber_"};
    // Not the `LuckyDrawNumber` of `DailyValues`; the two keys differ by one letter and hold
    // separate values.
    Pref<int> LuckDrawNumber{"LuckDrawNumber_"};
    Pref<std::string> UnlockNewMysterious{"UnlockNewMysterious"};
    Pref<float> RhythmLineHeight{"RhythmLineHeight_"};
    // The default lies far from 0, so a height of 0 that was really stored can be told from an
    // absent one.
    Pref<float> RhythmLineHeightInit{"RhythmLineHeightInit_", -999.0f};
    Pref<int> SieveNumber{"SieveNumber_"};
    // With -1 as the default, a stored 0 still differs from a key that was never written.
    Pref<int> SieveNumberFreeDay{"SieveNumberFreeDay_", -1};
    Pref<int> SieveNumberAdDay{"SieveNumberAdDay_", -1};
    Pref<int> SievePlayDiceNumber{"SievePlayDiceNumber_"};
    Pref<int> SievePlayDiceNumberFreeDay{"SievePlayDiceNumberFreeDay_", -1};
    Pref<int> SievePlayDiceNumberAdDay{"SievePlayDiceNumberAdDay_", -1};
    Pref<int> AutoPlayDiceUIPaneDays{"AutoPlayDiceUIPaneDays_", -1};
    Pref<int> LuckyDrawAuto{"_LuckyDrawAuto_", -1};
    Pref<int> ChallengeLevelAuto{"_ChallengeLevelAuto_", -1};
    Pref<int> MusicAuto{"_MusicAuto_", -1};
    Pref<int> RoleAuto{"_RoleAuto_", -1};
    Pref<int> GoldAuto{"_GoldAuto_", -1};
    // "-1" is the text of `DayStamp::kNever`, which `DayStamp::Read` takes for no date.
    Pref<std::string> LoginRewardShowTimer{"LoginRewardShowTimer_", "-1"};
    Pref<std::string> DailyPushDataTimer{"DailyPushDataTimer_", "-1"};
    Pref<std::string> DailyPushMusicId{"DailyPushMusicId_", "-1"};
    Pref<int> DailyPushData{"DailyPushData_", -1};
    Pref<int> DailyRewardNumber{"DailyRewardNumber"};
    Pref<int> DiamondConversionNumber{"DiamondConversionNumber"};
    Pref<int> DailySongDeliveryCompleteStar{"DailySongDeliveryCompleteStar_"};
    Pref<int> NewUserDailySongDelivery{"NewUserDailySongDelivery"};
    Pref<std::string> DailySongDeliveryMusic{"DailySongDeliveryMusic_"};

    // The key begins with "Set" for reading as well as writing; both methods must keep the same
    // text.
    int GetRewarNumber() const { return Prefs::GetInt("SetRewarNumber"); }
    void SetRewarNumber(int value) { Prefs::SetInt("SetRewarNumber", value); }
    // Stored under `StartUnlockTime`, not under the method's name.
    std::string GetUnlockTime() const { return Prefs::GetString("StartUnlockTime"); }
    void SetUnlockTime(const std::string& value) { Prefs::SetString("StartUnlockTime", value); }
    std::string GetRewardTime() const { return Prefs::GetString("SetRewardTime"); }
    void SetRewardTime(const std::string& value) { Prefs::SetString("SetRewardTime", value); }

    // The id ends the key, with no underscore after it: id 12 is kept under "ThemeUnlock_12".
    int GetThemeUnlock(int id) const { return Prefs::GetInt("ThemeUnlock_" + std::to_string(id)); }
    void SetThemeUnlock(int id, int value) { Prefs::SetInt("ThemeUnlock_" + std::to_string(id), value); }
    int GetOnTrialTheme(int id) const { return Prefs::GetInt("OnTrialTheme_" + std::to_string(id)); }
    void SetOnTrialTheme(int id, int value) { Prefs::SetInt("OnTrialTheme_" + std::to_string(id), value); }
    // The spelling in the key is part of the save format, so it has to stay the same here and in
    // the setter.
    int GetDailySongDeliveryRweard(int id) const {
        return Prefs::GetInt("DailySongDeliveryRweard_" + std::to_string(id));
    }
    void SetDailySongDeliveryRweard(int id, int value) {
        Prefs::SetInt("DailySongDeliveryRweard_" + std::to_string(id), value);
    }

    // The setter takes a whole stamp but the getter hands back its parts; `DayStamp::Join` makes
    // them one text again for `DayStamp::Read`.
    std::vector<std::string> GetDailyRewardVideoTime() const { return Stored::StampParts("DailyRewardVideoTime"); }
    void SetDailyRewardVideoTime(const std::string& stamp) { Prefs::SetString("DailyRewardVideoTime", stamp); }
    std::vector<std::string> GetDiamondConversionVideoTime() const {
        return Stored::StampParts("DiamondConversionVideoTime");
    }
    void SetDiamondConversionVideoTime(const std::string& stamp) {
        Prefs::SetString("DiamondConversionVideoTime", stamp);
    }
    std::vector<std::string> GetDailySongDeliveryTime() const { return Stored::StampParts("DailySongDeliveryTime"); }
    void SetDailySongDeliveryTime(const std::string& stamp) { Prefs::SetString("DailySongDeliveryTime", stamp); }
    std::vector<std::string> GetShopTime() const { return Stored::StampParts("ShopTime"); }
    void SetShopTime(const std::string& stamp) { Prefs::SetString("ShopTime", stamp); }
    std::vector<std::string> GetNewSongTime() const { return Stored::StampParts("NewSongTime_"); }
    void SetNewSongTime(const std::string& stamp) { Prefs::SetString("NewSongTime_", stamp); }

    // '+' separates the songs, so an id must not contain one.
    std::vector<std::string> GetNewSong() const { return Stored::Split(Prefs::GetString("NewSong_"), '+'); }
    // A count of 0 adds the song to the list; any other replaces the list.
    void SetNewSong(const std::string& value, int count) {
        // With "a" stored, adding "b" with a count of 0 gives "a+b"; with a count of 1 only "b" is
        // left.
        Prefs::SetString("NewSong_", count == 0 ? Prefs::GetString("NewSong_") + '+' + value : value);
    }
};

}  // namespace qv
