/*
 * Starts the reporting services in order, and holds the super properties and lookups that the
 * event functions share. Setting one super property changes a set kept here and then hands the
 * whole set to the event service.
 */
#include "services/analytics/AnalyticsUtility.h"

#include "platform/services/Attribution.h"
#include "platform/settings/Settings.h"
#include "services/analytics/AppsFlyerUtility.h"
#include "services/analytics/Reporting.h"
#include "shell/state/GameCacheData.h"

namespace qv::AnalyticsUtility {
namespace {

// Collects the super properties set so far, and lasts as long as the process.
DynamicProps dynamicPops;

}  // namespace

void StartManually() {
    EventAnalytics& analytics = EventAnalytics::Get();
    analytics.Start({.appId = Settings::Current().analytics.appId, .server = Settings::Current().analytics.server});
    analytics.ShareWithAttribution();
    // Set before `Init` starts attribution, so that both services know the player by the same id
    // from the start.
    Attribution::Get().SetCustomerId(analytics.DistinctId());
    // Without the component, attribution is not started here, and the remaining steps still run.
    if (AppsFlyerUtility::Instance) AppsFlyerUtility::Instance->Init();
    // Once more, now that there is a running service to share with.
    analytics.ShareWithAttribution();
    analytics.EnableAutomaticEvents();
}

void SetSuperProperty(const std::string& key, Parameter::Value value) {
    SetParameter(dynamicPops.props, key, std::move(value));
    EventAnalytics::Get().SetSuperProperties(dynamicPops);
}

void Send(const std::string& event, const Parameters& properties) { EventAnalytics::Get().Track(event, properties); }

std::string CurrentSong() { return GameCacheData::Instance->PlayerPlayMusicID(); }

// Gives 0 for a song that has no row.
int LevelId(const std::string& song) {
    const auto* row = GameCacheData::Instance->GetMusicInfoItem(song);
    return row ? row->id : 0;
}

void GameMode(const std::string& mode) { SetSuperProperty("Mode", mode); }

void SetLanguage(const std::string& language) { SetSuperProperty("Language", language); }

void SetAudio(const std::string& str) { SetSuperProperty("Audio", str); }

void SetIsNew(bool isNew) { SetSuperProperty("IsNew", isNew); }

// Stores the number as it is now, so later events keep it until the next call.
void UpdateStars() { SetSuperProperty("Stars", GameCacheData::Instance->GetStarNumber()); }

void UpdateLevel_In() {
    // Read once, so that the id and the name belong to the same song.
    const std::string song = CurrentSong();
    SetSuperProperty("Levelid", LevelId(song));
    SetSuperProperty("Name", song);
}

}  // namespace qv::AnalyticsUtility
