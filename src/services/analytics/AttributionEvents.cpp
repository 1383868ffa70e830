/*
 * Sends attribution events, with counted milestones for levels, rewarded videos and interstitials.
 * The milestone functions go through `Escalate`, which sends nothing while the switch is off. The
 * two advertisement counters live in the game's store and advance only while the switch is on.
 */
#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>

#include "platform/services/Attribution.h"
#include "services/analytics/AnalyticsUtility.h"
#include "shell/state/GameCacheData.h"

namespace qv::AnalyticsUtility {
namespace {

// Up to this count each number has an event of its own; beyond it, only the listed ones do.
constexpr int kEveryCountUpTo = 20;

void Escalate(const std::string& event) {
    if (isEscalationAF) Attribution::Get().SendEvent(event);
}

// With the level list, 20 sends "af_Level_20", 21 to 24 send nothing, and 25 sends "af_Level_25".
// There is no lower bound, so a count of 0 would be sent too.
void EscalateMilestone(fmt::format_string<int> event, int count, std::initializer_list<int> laterMilestones) {
    if (count <= kEveryCountUpTo || std::ranges::count(laterMilestones, count) > 0) {
        Escalate(fmt::vformat(event, fmt::make_format_args(count)));
    }
}

}  // namespace

bool isEscalationAF = false;

void AppsFlyerTrack_Level(int victoryNumber) {
    Attribution::Get().SendEvent("af_Level");
    AppsFlyerTrack_LevelNumber(victoryNumber);
}

void AppsFlyerTrack_LevelNumber(int id) { EscalateMilestone("af_Level_{0}", id, {25, 30, 35, 40, 45, 50, 70, 80, 90}); }

void AppsFlyerTrack_AdRewardAD() {
    // Raised before the milestone is looked up, so the first video reports 1. While the switch is
    // off the number stands still, and counting resumes from there.
    if (isEscalationAF) GameCacheData::Instance->AdRewardADNumber += 1;
    Escalate("af_AdRewardAD");
    AppsFlyerTrack_AdRewardADNumber();
}

void AppsFlyerTrack_AdRewardADNumber() {
    EscalateMilestone("af_AdRewardAD_{0}", GameCacheData::Instance->AdRewardADNumber, {25, 40, 80});
}

void AppsFlyerTrack_InsertionADs() {
    if (isEscalationAF) GameCacheData::Instance->InsertionADsNumber += 1;
    Escalate("af_InsertionADs");
    AppsFlyerTrack_InsertionADsNumber();
}

void AppsFlyerTrack_InsertionADsNumber() {
    EscalateMilestone("af_InsertionADs_{0}", GameCacheData::Instance->InsertionADsNumber,
                      {25, 30, 35, 40, 50, 80, 100, 150});
}

void AppsFlyerTrack_levelwin() { Escalate("af_levelwin"); }

void AppsFlyerTrack_CoinsGetdouble() { Escalate("af_CoinsGetdouble"); }

void AppsFlyerTrack_Skin(const std::string& name) {
    Escalate("af_skin" + name);
    AppsFlyerTrack_Skinuse(name);
}

void AppsFlyerTrack_Skinuse(const std::string& name) {
    // Sent just while the stored number for this name is 0, so a call made after that number has
    // risen sends nothing.
    if (GameCacheData::Instance->GetUseSkinNumber(name) == 0) Escalate("af_skinuse");
}

void Af_iaa_revenue(const std::string& value) { Attribution::Get().SendEvent("af_iaa_revenue" + value); }

}  // namespace qv::AnalyticsUtility
