/*
 * Opens and closes the wheel and keeps its count of draws for the day. `Show` refreshes that
 * count, fills the boxes and then resumes a draw that was left unpaid, in that order, since the
 * later steps read what the earlier ones set. The number of draws left is kept in `GameCacheData`;
 * the buttons, the reports and the choice of box go by the draws used, which are derived from it.
 */
#include "features/wheel/GoLuckyDraw.h"

#include "features/offers/OfferTally.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "services/analytics/AnalyticsUtility.h"
#include "shell/language/Utilitys.h"
#include "shell/state/DayStamp.h"
#include "shell/state/GameCacheData.h"
#include "ui/popups/AutoUIPanelController.h"
#include "ui/root/ScreenHelpers.h"

namespace qv {

static bool IsNewDay() { return !DayStamp::IsToday(DayStamp::Join(GameCacheData::Instance->GetGoLuckyDrawTime())); }

void GoLuckyDraw::OnCreate() {
    BindClick(freeButton, this, &GoLuckyDraw::FreeButtonClick);
    BindClick(PlayVideoButton, this, &GoLuckyDraw::PlayVideoAdvertisementClick);
    BindClick(button_Bg, this, &GoLuckyDraw::PlayVideoAdvertisementClick);
    BindClick(closeButton, this, &GoLuckyDraw::CloseButtonClick);
    BindClick(closeButton_2, this, &GoLuckyDraw::CloseButton_2Click);
}

void GoLuckyDraw::Show(bool isAuto, bool isClick) {
    GameCacheData& cache = *GameCacheData::Instance;
    this->isAuto = isAuto;
    if (isAuto) {
        OfferTally::UseTurn();
        ++cache.LuckyDrawNumber;
    }
    cache.GoLuckyDrawStartUIShow = 1;
    // It has to run before the first `DrawsUsed` below, or yesterday's count would decide whether
    // the video offer is reported.
    InitData();

    SetActive({transparentBox->node(), transparentBox_2->node(), goTip, BG_2Number, bg_2}, false);
    SetActive({node(), closeButton->node()}, true);
    if (DrawsUsed() != 0) AnalyticsUtility::Track_Ads_Show(kAdsType);
    FillBoxes();
    // It follows the filling, since the prize is paid from the offers that `FillBoxes` chose, and
    // the line that shows the close button, since a spin hides that again.
    FinishUnpaidDraw();

    ReportEntry(isClick);
    if (isAuto && cache.LuckyDrawDay == 0) cache.LuckyDrawDay = 1;
}

// The stored day stays as it is, so that the next `InitData` still sees a new day and refills the
// draws.
void GoLuckyDraw::ResetDataTime() {
    if (!IsNewDay()) return;
    GameCacheData::Instance->LuckyDrawNumber = 0;
    GameCacheData::Instance->LuckyDrawDay = 0;
}

void GoLuckyDraw::InitData() {
    if (IsNewDay()) {
        GameCacheData& cache = *GameCacheData::Instance;
        cache.SetGoLuckyDrawNumber(conversionNumber);
        cache.LuckyDrawNumber = 0;
        cache.SetGoLuckyDrawTime(DayStamp::Today());
    }
    ShowDrawsLeft();
}

int GoLuckyDraw::DrawsUsed() const { return conversionNumber - GameCacheData::Instance->GetGoLuckyDrawNumber(); }

// One button shows at a time: with 3 draws a day, 3 left give the free one, 2 or 1 the video one,
// and 0 gives `button_Bg`, whose click leads only to a tip.
void GoLuckyDraw::ShowDrawsLeft() {
    const int left = GameCacheData::Instance->GetGoLuckyDrawNumber();
    const bool isFree = DrawsUsed() == 0;
    numberText->text = numberTextFree->text = std::to_string(left);
    goNumberText->SetActive(left > 0);
    SetActive({freeButton->node(), numberTextFree->node()}, isFree);
    SetActive({PlayVideoButton->node(), numberText->node()}, !isFree && left > 0);
    button_Bg->node().SetActive(left <= 0);
}

void GoLuckyDraw::ShowTip(int textId) {
    goTipText->text = Utilitys::GetInfoById(textId);
    RestartNotice(goTip);
}

void GoLuckyDraw::CloseButtonClick() {
    allIconHandler.Release();
    Hide();
    if (isAuto) AutoUIPanelController::Instance.NextAutoUIPanel();
    LuckySpin_Quit("Close");
}

void GoLuckyDraw::Hide() { node().SetActive(false); }

void GoLuckyDraw::ReportEntry(bool isClick) {
    GameCacheData& cache = *GameCacheData::Instance;
    std::string cause;
    // A click outranks `isAuto`; if neither is set, the cause stays empty and nothing is tallied.
    if (isClick) {
        cause = "click";
    } else if (isAuto) {
        cause = cache.isColdStart ? "Login" : "level";
        OfferTally::Count(kAdsType, cache.isColdStart, cache.isColdStart ? cache.LuckyDrawNumber.Get() : 1);
    }
    AnalyticsUtility::LuckySpin_In(cause, drawsEver_, DrawsUsed(), videoDrawsEver_);
}

void GoLuckyDraw::ReportRoll(const std::string& detail, const std::string& CType) {
    AnalyticsUtility::LuckySpin_Roll(detail, CType, drawsEver_, DrawsUsed(), videoDrawsEver_);
}

void GoLuckyDraw::LuckySpin_Quit(const std::string& CType) {
    AnalyticsUtility::LuckySpin_Quit(CType, drawsEver_, DrawsUsed(), videoDrawsEver_);
}

}  // namespace qv
