/*
 * Builds the catalogue from the tables and answers simple questions about it. `InitData` fills the
 * lookups by name and then calls `Init`, which sorts the songs and groups them. The maps and song
 * lists hold pointers into the tables and record lists, so those must be filled before `InitData`
 * and must not be resized after it.
 */
#include "shell/state/GameCacheData.h"

#include <algorithm>

#include "platform/scene/Node.h"
#include "services/ads/ADUtility.h"
#include "services/analytics/AnalyticsUtility.h"
#include "shell/startup/GameManager.h"
#include "shell/state/DayStamp.h"
#include "shell/tables/DataCfg.h"

namespace qv {
namespace {

// Of two records with the same name, the first is kept, as `emplace` does not overwrite.
std::map<std::string, RoleAssets*> ByName(std::vector<RoleAssets>& records) {
    std::map<std::string, RoleAssets*> byName;
    for (RoleAssets& record : records) byName.emplace(record.Name, &record);
    return byName;
}

}  // namespace

void GameCacheData::OnCreate() {
    levelInTime = Clock::Now();
    // The first instance stays in charge; a later one only switches off its own node.
    if (Instance) return node().SetActive(false);
    Instance = this;
}

void GameCacheData::InitData() {
    allMusicInfoDic.clear();
    for (const datatable_level& song : DataCfg::datatable_levels) allMusicInfoDic.emplace(song.musicPath, &song);
    allCatHouseBuildingData.assign(DataCfg::cat_house_buildings.begin(), DataCfg::cat_house_buildings.end());
    allRoleInfoDic = ByName(Roles);
    allVehicleInfoDic = ByName(Vehicles);
    Init();
}

void GameCacheData::Init() {
    SongList songs;
    for (const datatable_level& song : DataCfg::datatable_levels) songs.push_back(&song);
    // Sorting comes before grouping, because `Group` appends a group when it first meets it. If id
    // 3 is in group 2 and id 5 in group 1, group 2 comes first.
    std::ranges::stable_sort(songs, {}, &datatable_level::id);

    musicInfoDic.clear();
    for (const datatable_level* song : songs) Group(song->group).push_back(song);

    // Done after the grouping, which needs plain `id` order. The stable form keeps that order
    // within both halves.
    std::ranges::stable_partition(songs, [](const auto* song) { return song->id >= SongIds::kSpecial; });
    allMusicInfoItmes = std::move(songs);
}

// Creates the group if it is missing. The reference holds only until another group is added, which
// may move the entries.
SongList& GameCacheData::Group(int group) {
    const auto found = std::ranges::find(musicInfoDic, group, [](const auto& entry) { return entry.first; });
    return found != musicInfoDic.end() ? found->second : musicInfoDic.emplace_back(group, SongList()).second;
}

void GameCacheData::SetMusicInfoDic(int group, SongList songs) { Group(group) = std::move(songs); }

const datatable_level* GameCacheData::GetFirstMusicInfoItem() const {
    return musicInfoDic.empty() || musicInfoDic[0].second.empty() ? nullptr : musicInfoDic[0].second[0];
}

void GameCacheData::ShowBanner(const std::string& adsType, const std::string& levelname) {
    if (AdDisableData != 0 || GetMusicStarCrownCount(GuideMusicName) < 1) return;
    AnalyticsUtility::Track_Ads_Banner(adsType, levelname, Vantelo::Kv::GameManager::IsInstallDay());
    if (ADUtility::Instance) ADUtility::Instance->ShowBanner();
}

void GameCacheData::HideBanner() {
    if (ADUtility::Instance) ADUtility::Instance->HideBanner();
}

bool GameCacheData::IsShowChallengeLevel() {
    const std::string stamp = PushChallengeLevelUpDataTime;
    // An absent stamp is not a former day, so it gets today's date below without resetting the
    // count.
    if (DayStamp::IsFormerDay(stamp)) pushChallengeLevelNumber = 0;
    if (!DayStamp::IsToday(stamp)) PushChallengeLevelUpDataTime = DayStamp::Today();
    // Even counts show the challenge: 0 yes, 1 no, 2 yes.
    return pushChallengeLevelNumber % 2 == 0;
}

std::vector<cat_house_building> GameCacheData::GetCatHouseBuildingData(int floor) const {
    // Works on a copy, so filtering and sorting leave the catalogue as it was.
    auto rows = allCatHouseBuildingData;
    std::erase_if(rows, [&](const auto& row) { return row.floor != floor; });
    std::ranges::stable_sort(rows, {}, &cat_house_building::id);
    return rows;
}

const cat_house_building* GameCacheData::GetBuildingData(const std::string& type, int floor) const {
    for (const cat_house_building& row : allCatHouseBuildingData) {
        if (row.floor == floor && row.type == type) return &row;
    }
    return nullptr;
}

}  // namespace qv
