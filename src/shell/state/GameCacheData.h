#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/scene/Component.h"
#include "shell/state/CatHouseValues.h"
#include "shell/state/DailyValues.h"
#include "shell/state/DormantValues.h"
#include "shell/state/GameLists.h"
#include "shell/state/PlayerValues.h"
#include "shell/state/RoleValues.h"
#include "shell/state/SongValues.h"
#include "shell/tables/Rows.h"

namespace qv {

using SongList = std::vector<const datatable_level*>;

// A cat or a board for the offer pop-up.
struct RoleOffer {
    RoleAssets* record = nullptr;
    bool found = false;
    int kind = 0;  // 0 for a cat, 1 for a board.
};

// The player's state: the catalogue of songs, cats and boards with its rules, and the values that the game's features
// share while it runs. The stored values are in the base classes, by topic; their keys are the save format.
class GameCacheData : public Component,
                      public GameLists,
                      public PlayerValues,
                      public SongValues,
                      public RoleValues,
                      public DailyValues,
                      public CatHouseValues,
                      public DormantValues {
public:
    static inline Ref<GameCacheData> Instance;

    // The catalogue, built by `InitData`. It points into the tables and lists, which never change afterwards.
    std::map<std::string, const datatable_level*> allMusicInfoDic;  // By song id.
    SongList allMusicInfoItmes;                                     // Prize songs, then ordinary ones; each by `id`.
    std::vector<std::pair<int, SongList>> musicInfoDic;             // By `group`, in the order of their lowest `id`.
    std::map<std::string, RoleAssets*> allRoleInfoDic, allVehicleInfoDic;
    std::vector<cat_house_building> allCatHouseBuildingData;

    // These start afresh with each launch.
    int sceneIndex = -1;        // The level scene, from 0.
    std::string playLevelType;  // How the current level was entered, for analytics.
    int levelQuitvalue = 0;     // And how it was left.
    DateTime levelInTime;
    std::optional<DateTime> lastInterstitialTime;
    int starCrownCount = 0;  // Stars of the current run; once they are stored, the gain over the former best.
    std::string nextPlayMusicInfoItemID;
    std::string selectedMusicItmeID;  // The song that is marked in the song list.
    bool isMusicDisable = false;      // The last song that was asked for had to be replaced by the guide song.
    bool isPlayAd = false;            // A video was watched for extra hearts before this run.
    bool isSettlement = false;        // The result screen is up.
    bool isColdStart = false;         // The pop-up queue is on its first round since the launch.
    int failNumber = 0;               // Failed runs on the current song.
    int pushChallengeLevelNumber = 0;
    // What the offer pop-up offered last.
    const datatable_level* pushMusicData = nullptr;
    RoleAssets* pushRoleData = nullptr;
    RoleAssets* pushVehicleData = nullptr;

    void OnCreate() override;
    void InitData();

    // The current song. Looking up a missing or disabled id, whichever it is, makes the guide song current.
    std::string PlayerPlayMusicID();
    std::string MusicInfoHandle(const std::string& name);
    const datatable_level* GetMusicInfo(const std::string& name);
    const datatable_level* GetPlayMusicInfoItem();
    // A plain lookup; null if there is no such song.
    const datatable_level* GetMusicInfoItem(const std::string& id) const;
    bool IsOrdinaryDifficulty(const std::string& id) const;
    // The song that was left last.
    std::string LatelyLevelId();

    void SetPlayMusic(const std::string& nameId);
    void SetLastMusicID();
    // Moves on to the named song or, with no name, to `nextPlayMusicInfoItemID`.
    void SetNextMusicInfo(const std::string& name = {});
    // Chooses the song that follows a win, unlocking it if need be.
    void NextMusicInfo();
    // After a challenge, the next song is the one played before it.
    void SetChallengeLevelMextMusic();
    const datatable_level* GetNextMusicInfo();
    bool GetNextMusicIsUnlock() const;
    void SetGuideNextMusic();

    // Pickers. They offer no disabled song, and answer null when they have no candidate.
    SongList GetSpecialMusicInfos() const;                              // The card flip's prizes.
    const datatable_level* GetActivitesMusicInfo() const;               // A locked event song or paid song.
    const datatable_level* GetIntermalStartActivitesMusicInfo() const;  // The home screen's event song.
    const datatable_level* GetLuckySpinMusic() const;
    const datatable_level* GetMusicInifo() const;  // Any locked song.
    const datatable_level* GetRandomNotUnlockedMusic();
    bool GetMusicCount() const;  // `GetRandomNotUnlockedMusic` has a candidate.
    const datatable_level* GetChallengeLevel();

    // Unlocks the free songs, unless the guide song is unlocked already.
    void UnlockAllMusic();
    void DebugAllMusic();

    const auto& GetMusicInfoDic() const { return musicInfoDic; }
    const datatable_level* GetFirstMusicInfoItem() const;
    void SetMusicInfoDic(int group, SongList songs);
    void RemoveMusicInfoDic() { musicInfoDic.clear(); }

    // Stars.
    void SetMusicStarCrownCount(const std::string& id, int value);
    int GetSumStarNumber() const;
    int GetThreeStarNumber() const;
    int GetStarNumber() const { return 3 * GetThreeStarNumber(); }  // What the cat house counts.
    bool GetStarData() const;                                       // At least two songs have a star.
    int CompleteLevelNumber() const;                                // Songs with a best score.
    int GetPlayMusicStarCount();
    float GetStarCrownPercentage(int value) const { return starCrownPercentage.at(value); }
    // 0 to 3, for the share of the track that was covered.
    int StarsForProgress(float progress) const;

    // No banner shows before the guide song has a star.
    void ShowBanner(const std::string& adsType, const std::string& levelname);
    void HideBanner();
    // Interstitials keep 30 seconds apart, counted from the request that `InterstitialDisplayed` notes.
    bool InterstitialInCD() const;
    void InterstitialDisplayed();

    // All that this player's advertisements have earned, in US dollars. `SetAf_iaa_revenue` adds an impression and
    // reports the milestones that it passes.
    float GetAdRevenue() const;
    void SetAdRevenue(float total);
    void SetAf_iaa_revenue(double revenue);

    void SetFailNumber() { ++failNumber; }
    bool IsShowChallengeLevel();

    // Cats and boards. With no selection, or one that names no record, "1" is selected and unlocked.
    RoleAssets* GetSelectedRoleAssets();
    RoleAssets* GetSelectedVehicleAssets();
    void SetSelectedRole(const std::string& id);
    RoleAssets* GetRoleInfoData(const std::string& name);
    RoleAssets* GetVehiclesInfoData(const std::string& name);
    RoleAssets* GetRolesInfo();
    // The next cat to be earned by playing.
    RoleAssets* GetGameNumberRoleInfo();
    // The card flip's prize: the named one if it is still locked, or else another of its locked prizes.
    RoleAssets* GetRewardRoleInfo(const std::string& roleID);
    RoleAssets* GetRewardHelmetInfo(const std::string& roleID);
    RoleAssets* GetRoleLuckySpin();
    RoleAssets* GetTailLuckySpin();
    RoleOffer GetRandomNotUnlockedRole();
    bool GetRoleVehiclesCount();  // `GetRandomNotUnlockedRole` has a candidate.

    // The cat house's table.
    std::vector<cat_house_building> GetCatHouseBuildingData(int floor) const;
    const cat_house_building* GetBuildingData(const std::string& type, int floor) const;

private:
    void Init();
    SongList& Group(int group);
    // The songs of the catalogue that are not disabled and pass the test.
    SongList Songs(const std::function<bool(const datatable_level&)>& test) const;
    bool IsLocked(const datatable_level& song) const { return GetMusicUnlock(song.musicPath) == 0; }
    SongList LockedFreeSongs() const;
    int SongsWithStars(int least) const;
    std::string SongAfter(const std::string& current);
    void UnlockAfterWin(const std::string& id);

    Pref<std::string> latelyLevelId_{"LatelyLevelId_", "null"};
};

}  // namespace qv
