#pragma once

#include <fmt/core.h>

#include <string>

#include "shell/state/Stored.h"

namespace qv {

// What `GameCacheData` stores about songs. An `id` is a song's `musicPath`.
struct SongValues {
    // The song played before the current one; "New" or "None" during the first tutorial run.
    Pref<std::string> LastNameID{"_LastNameID_"};
    // The ordinary song to return to after a special or paid one; "-1" for none.
    Pref<std::string> GetNextOrdinaryMusic{"NextOrdinaryMusic_", "-1"};
    Pref<std::string> GetGuideNextMusic{"GuideNextMusic"};
    Pref<std::string> SpecialNextMusicID{"SpecialNextMusicID_", "null"};
    Pref<std::string> SpecialNextMusicNone{"SpecialNextMusicNone_", "null"};
    Pref<std::string> MusicName{"musicName"};  // The song entered last.

    int GetMusicUnlock(const std::string& id) const { return Prefs::GetInt("MusicUnlock_" + id); }
    void SetMusicUnlock(const std::string& id, int value) { Prefs::SetInt("MusicUnlock_" + id, value); }
    // 1 for a favourite.
    int GetMusicCollectionItem(const std::string& id) const { return Prefs::GetInt("MusicCollectionItem_" + id); }
    void SetMusicCollectionItem(const std::string& id, int value) { Prefs::SetInt("MusicCollectionItem_" + id, value); }

    // Personal bests: their setters only ever raise them. Stars are 0 to 3 from a normal run, up to 9 from an endless
    // one.
    int GetMusicStarCrownCount(const std::string& id) const { return Prefs::GetInt("MusicStarCrownCount_" + id); }
    int GetNormalPatternStar(const std::string& id) const { return Prefs::GetInt("NormalPatternStar_" + id); }
    void SetNormalPatternStar(const std::string& id, int value) { Stored::Raise("NormalPatternStar_" + id, value); }
    int GetEndlessPatternStar(const std::string& id) const { return Prefs::GetInt("EndlessPatternStar_" + id); }
    void SetEndlessPatternStar(const std::string& id, int value) { Stored::Raise("EndlessPatternStar_" + id, value); }
    int GetEndlessPatternScore(const std::string& id) const { return Prefs::GetInt("EndlessPatternScore_" + id); }
    void SetEndlessPatternScore(const std::string& id, int value) { Stored::Raise("EndlessPatternScore_" + id, value); }
    float GetMusicSchedule(const std::string& id) const { return Prefs::GetFloat("MusicSchedule_" + id); }
    void SetMusicSchedule(const std::string& id, float value) { Stored::Raise("MusicSchedule_" + id, value); }
    int GetMaxScore(const std::string& id) const { return Prefs::GetInt("MaxScore_" + id); }
    // True for a new best.
    bool SetMaxScore(const std::string& id, int value) { return Stored::Raise("MaxScore_" + id, value); }

    // Markers and counts for analytics. `FristIn` is 1 once the song was entered.
    int GetFristIn(const std::string& id) const { return Prefs::GetInt("FristIn_" + id); }
    void SetFristIn(const std::string& id) { Prefs::SetInt("FristIn_" + id, 1); }
    int GetPlayLevel(const std::string& id) const { return Prefs::GetInt("PlayLevel_" + id); }
    void SetPlayLevel(const std::string& id, int value) { Prefs::SetInt("PlayLevel_" + id, value); }
    int GetLevelsIn(const std::string& id) const { return Prefs::GetInt("LevelsIn_" + id); }
    void SetLevelsIn(const std::string& id, int value) { Prefs::SetInt("LevelsIn_" + id, value); }
    int GetNewUserLevelsWin(const std::string& id) const { return Prefs::GetInt("NewUserLevelsWin_" + id); }
    void SetNewUserLevelsWin(const std::string& id, int value) { Prefs::SetInt("NewUserLevelsWin_" + id, value); }
    int GetLevelsWin(const std::string& id) const { return Prefs::GetInt("LevelsWin_" + id); }
    void SetLevelsWin(const std::string& id, int value) { Prefs::SetInt("LevelsWin_" + id, value); }
    int GetLevelStartSum(const std::string& id) const { return Prefs::GetInt("LevelStartSum_" + id); }
    void SetLevelStartSum(const std::string& id) { Stored::AddOne("LevelStartSum_" + id); }

    int GetNewStarData(int group, int id) const { return Prefs::GetInt(fmt::format("{0}_NewStarData_{1}", group, id)); }
    void SetNewStarData(int group, int id, int value) {
        Prefs::SetInt(fmt::format("{0}_NewStarData_{1}", group, id), value);
    }
};

}  // namespace qv
