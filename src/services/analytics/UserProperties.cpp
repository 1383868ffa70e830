/*
 * Keeps the properties that the analytics service stores for a player, as opposed to those sent
 * with an event. Each change goes through `SetOnce`, `Set` or `Add`, which wrap one key and value
 * in a user update. The properties for new players change only on the day of installation. Those
 * that count different songs also consult marks in the game's cache data, so that a song is not
 * counted twice.
 */
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/services/Device.h"
#include "services/analytics/AnalyticsUtility.h"
#include "services/analytics/Reporting.h"
#include "services/device/TzNative.h"
#include "shell/startup/GameManager.h"
#include "shell/state/GameCacheData.h"

namespace qv::AnalyticsUtility {
namespace {

using Vantelo::Kv::GameManager;
using Operation = EventAnalytics::UserOperation;

void SetOnce(const std::string& key, Parameter::Value value) {
    EventAnalytics::Get().UpdateUser(Operation::SetOnce, {{key, std::move(value)}});
}

void Set(const std::string& key, Parameter::Value value) {
    EventAnalytics::Get().UpdateUser(Operation::Set, {{key, std::move(value)}});
}

// Sends the difference, not the new total, so callers pass only what has been gained since the
// last call.
void Add(const std::string& key, int amount) { EventAnalytics::Get().UpdateUser(Operation::Add, {{key, amount}}); }

}  // namespace

void UserSetOnce_First_LoginTime() { SetOnce("First_LoginTime", Clock::Now()); }

void UserSetOnce_FirstVersion() { SetOnce("FirstVersion", Application::Version()); }

void UserSetOnce_Cpu_type() { SetOnce("cpu_type", TzNative::GetCPU()); }

void UserSet_Ads_Status(const std::string& type) { Set("Ads_Status", type); }

void UserSet_Latest_Source(const std::string& status) { Set("Latest_Source", status); }

void UserSet_PhoneModel() { Set("PhoneModel", Device::Get().Model()); }

void UserSet_OSVersion() { Set("OSVersion", Device::Get().SystemVersion()); }

void UserSet_NowVersion() { Set("NowVersion", Application::Version()); }

void UserSet_last_game_start_time() { Set("last_game_start_time", Clock::Now()); }

void UserSet_NewLastPage(const std::string& page) {
    // After the day of installation the property is no longer written and so keeps the last page
    // of that day.
    if (GameManager::IsInstallDay()) Set("NewLastPage", page);
}

void UserSet_Language(const std::string& language) { Set("Language", language); }

// The service keeps no such property for a player.
void UserSet_Scene() {}

void UserAdd_OpenNum() { Add("OpenNum", 1); }

void UserAdd_Coins(int num) { Add("Coins", num); }

void UserAdd_Diamonds(int num) { Add("Diamonds", num); }

void UserAdd_Stars(int num) { Add("Stars", num); }

void UserAdd_RvAdsNum() { Add("RvAdsNum", 1); }

void UserAdd_InterAdsNum() { Add("InterAdsNum", 1); }

void UserAdd_NewUserPlayTime(int num) {
    if (GameManager::IsInstallDay()) Add("NewUserPlayTime", num);
}

// The home screen marks the song as played afterwards.
void UserAdd_NewUserLevels(const std::string& levelId) {
    // Only reads the mark. Until the mark is set, another call for the same song on that day adds
    // 1 again.
    if (GameManager::IsInstallDay() && !GameCacheData::Instance->GetPlayLevel(levelId)) Add("NewUserLevels", 1);
}

void UserAdd_NewUserLevelsWin(const std::string& levelId) {
    GameCacheData& store = *GameCacheData::Instance;
    // Winning the same song twice on the day of installation adds 1 in total. A win on a later day
    // returns here, so it neither counts nor sets the mark.
    if (!GameManager::IsInstallDay() || store.GetNewUserLevelsWin(levelId)) return;
    Add("NewUserLevelsWin", 1);
    store.SetNewUserLevelsWin(levelId, 1);
}

// The home screen marks the song as entered afterwards.
void UserAdd_LevelsIn(const std::string& levelId) {
    if (!GameCacheData::Instance->GetLevelsIn(levelId)) Add("LevelsIn", 1);
}

void UserAdd_LevelsWin(const std::string& levelId) {
    GameCacheData& store = *GameCacheData::Instance;
    // Has its own mark, apart from the one for new players, so a song's first win on the day of
    // installation can raise both counts.
    if (store.GetLevelsWin(levelId)) return;
    Add("LevelsWin", 1);
    store.SetLevelsWin(levelId, 1);
}

// Raises the service's count and the local one together. No date is checked here, so a second call
// on the same day would count another day.
void UserAdd_PlayDays() {
    Add("PlayDays", 1);
    GameCacheData::Instance->LoginDayNumber += 1;
}

}  // namespace qv::AnalyticsUtility
