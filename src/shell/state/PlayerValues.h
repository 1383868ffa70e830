#pragma once

#include "shell/records/Enums.h"
#include "shell/state/GuideStep.h"
#include "shell/state/Stored.h"

namespace qv {

// What `GameCacheData` stores about the player as a whole: balances, counters, tutorial steps and settings.
struct PlayerValues {
    int PlayerGold() const { return Prefs::GetInt("PlayerGold"); }
    int PlayerDiamond() const { return Prefs::GetInt("PlayerDiamond"); }
    // Each answers the new balance, which never goes below 0.
    int PlayerGoldUpdate(IncreaseOrDecrease change, int value);
    int PlayerDiamondUpdate(IncreaseOrDecrease change, int value);

    Pref<int> PlayLevelNumber{"PlayLevelNumber_"};  // Levels played.
    Pref<int> PlayGameStarSum{"PlayGameStarSum"};   // Stars earned, in all.
    Pref<int> CompleteLevelNumbers{"CompleteLevelNumbers_"};
    Pref<int> GameVictoryNumber{"GameVictoryNumber_"};        // Levels won.
    Pref<int> GameLevelInSumNumber{"GameLevelInSumNumber_"};  // Levels entered.
    Pref<int> AdRewardADNumber{"AdRewardADNumber_"};          // Rewarded videos watched.
    Pref<int> InsertionADsNumber{"InsertionADsNumber_"};      // Interstitials watched.
    Pref<int> LoginDayNumber{"LoginDayNumber_"};
    Pref<int> RateUsNumber{"RateUsNumber_"};  // 1 once the rate-us prompt is done.
    Pref<int> MusicUnlockRedPoint{"MusicUnlockRedPoint_"};
    Pref<int> RoleUnlockRedPoint{"RoleUnlockRedPoint_"};
    Pref<int> AdDisableData{"AdDisableData_"};  // 1: no advertisements for this player.
    // 0 until the player has left the game once.
    int GetIsFirstLeave() const { return Prefs::GetInt("IsFirstLeave_"); }
    void SetIsFirstLeave() { Prefs::SetInt("IsFirstLeave_", 1); }

    // Tutorial steps: the first run, the hints inside it, the revive, the home screen, the song list.
    GuideStep ExternalGuide{"ExternalGuide", 0, 4};
    GuideStep InternalGuide{"InternalGuide", 1, 1};
    GuideStep ExternalResurrectionGuide{"ExternalResurrectionGuide", 0, 1};
    GuideStep GuideInternalStart{"GuideInternalStart", 0, 1};
    Pref<int> MusicGuide{"MusicGuide_"};

    // Sound, vibration and post-processing: 0 is on, 1 is off.
    Pref<int> SetVoice{"SetVoice_"};
    Pref<int> SetShock{"SetShock_"};
    Pref<int> SetPost{"SetPost_"};
    Pref<int> LanguageTypeData{"LanguageTypeData_", -1};  // A `LanguageType`.
    // The volume that the sound setting asks for: 1 or 0.
    int SoundSwitch() const { return SetVoice == 0 ? 1 : 0; }
};

}  // namespace qv
