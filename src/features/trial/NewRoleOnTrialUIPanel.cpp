/*
 * Lends the featured cat for a limited time. Show fills in the bonus and opens the panel; its
 * button marks the trial as taken, puts the cat in use, stamps the start and hands the remaining
 * seconds to the start panel. The state, the start and the cat's name live in the cache, which is
 * why the static queries work without a panel.
 */
#include "features/trial/NewRoleOnTrialUIPanel.h"

#include "features/unlocking/Belonging.h"
#include "features/unlocking/RoleDisplay.h"
#include "platform/widgets/Label.h"
#include "services/analytics/AnalyticsUtility.h"
#include "shell/language/Utilitys.h"
#include "shell/state/DayStamp.h"
#include "shell/state/GameCacheData.h"
#include "shell/tables/bd_const.h"
#include "texts/shop.h"
#include "ui/home/InternalStartPlayUIPanel.h"
#include "ui/popups/AutoUIPanelController.h"
#include "ui/root/InternalUIRootUIPanel.h"
#include "ui/root/ScreenHelpers.h"

namespace qv {

constexpr PrizePage kPage{"Trial"};

// The values of `NewRoleOnTrialData`.
constexpr int kTrialTaken = 1;
constexpr int kTrialOver = 2;

bool NewRoleOnTrialUIPanel::IsOnTrial(const std::string& roleName) {
    const GameCacheData& cache = *GameCacheData::Instance;
    // Both conditions are needed: the featured cat does not count before the trial is taken, nor
    // once its state is kTrialOver.
    return cache.NewRoleOnTrialData == kTrialTaken && roleName == cache.onTrialName;
}

bool NewRoleOnTrialUIPanel::IsTrialCatInUse() { return IsOnTrial(GameCacheData::Instance->GetSelectedRole()); }

void NewRoleOnTrialUIPanel::OnCreate() { BindClick(closeButton, this, &NewRoleOnTrialUIPanel::CloseButtonClick); }

void NewRoleOnTrialUIPanel::Show(bool byQueue) {
    isAuto = byQueue;
    Init();
}

void NewRoleOnTrialUIPanel::Init() {
    GameCacheData& cache = *GameCacheData::Instance;
    // If the lookup finds nothing, the record from an earlier opening is kept; with none at all
    // the panel still opens, with its bonus texts untouched.
    if (const RoleAssets* featured = cache.GetRoleInfoData(cache.onTrialName)) roleAssets = featured;
    if (roleAssets) {
        // A currency that the tuning has renamed has no translation.
        const std::string& currency = bd_const::TokenName;
        rolePercentText->text = currency == "Gold" ? Utilitys::GetInfoById(Text::TrialBonus) : currency + " Bonus";
        rolePercentTextTwo->text = Utilitys::Format("+{0}%", BonusPercent(roleAssets->CoinPercent));
    }
    node().SetActive(true);
}

void NewRoleOnTrialUIPanel::CloseButtonClick() {
    GameCacheData& cache = *GameCacheData::Instance;
    node().SetActive(false);
    cache.NewRoleOnTrialData = kTrialTaken;
    UseRole();
    // The stamp must be written before UpdateTime, which reads it back to work out the elapsed
    // time.
    cache.NewRoleOnTrialTimeData = DayStamp::Now();
    UIRoot().GetInternalStartUIPanel()->SetUpdateRoleTrialTime(UpdateTime());
    // The queue moves on only if it opened this panel.
    if (isAuto) AutoUIPanelController::Instance.NextAutoUIPanel();
}

void NewRoleOnTrialUIPanel::UseRole() {
    // Without a record no cat is put on, though the caller still marks and times the trial.
    if (!roleAssets) return;
    GameCacheData& cache = *GameCacheData::Instance;
    // The cat in use has to be noted before Wear overwrites the selection.
    cache.NextTrialRole = cache.GetSelectedRole();
    const Belonging cat(*roleAssets);
    // The win is reported without Win, which would also unlock the cat for good.
    cat.ReportWin(kPage);
    cat.Wear(kPage);
}

int NewRoleOnTrialUIPanel::UpdateTime() {
    GameCacheData& cache = *GameCacheData::Instance;
    const auto began = DayStamp::Read(std::string(cache.NewRoleOnTrialTimeData));
    const float length = cache.onTrialTime * 60;
    // A stamp that cannot be read counts as no time elapsed.
    const int elapsed = began ? static_cast<int>((Clock::Now() - *began).seconds) : 0;
    // With onTrialTime at 10 the length is 600 seconds: after 45 the result is 555, and at exactly
    // 600 the trial ends.
    if (length > static_cast<float>(elapsed)) return static_cast<int>(length) - elapsed;

    cache.NewRoleOnTrialData = kTrialOver;
    AnalyticsUtility::Track_Skin_End();
    return static_cast<int>(length);
}

}  // namespace qv
