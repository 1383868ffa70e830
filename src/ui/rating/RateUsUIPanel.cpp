/*
 * Asks for a star rating and, from four stars up, goes through the store's review flow before it
 * offers gold. The question and the reward are two halves of one panel, which ShowReward swaps. A
 * low rating or a refusal closes the panel without gold. All ways out end in Hide, which also
 * moves the pop-up queue on if the queue opened the panel.
 */
#include "ui/rating/RateUsUIPanel.h"

#include "platform/core/Log.h"
#include "platform/services/StoreReview.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "services/analytics/AnalyticsUtility.h"
#include "shell/state/GameCacheData.h"
#include "ui/currency/GoldGrant.h"
#include "ui/popups/AutoUIPanelController.h"
#include "ui/root/ScreenHelpers.h"

namespace qv {
namespace {

constexpr int kAllStars = 5;
constexpr int kStarsForReview = 4;
constexpr int kReward = 1000;

}  // namespace

void RateUsUIPanel::OnStart() {
    BindClick(notNowButton, this, &RateUsUIPanel::NotNowButtonClick);
    BindClick(submitButton, this, &RateUsUIPanel::SubmitButtonClick);
    BindClick(getButton, this, &RateUsUIPanel::GetButtonClick);
}

void RateUsUIPanel::Show(bool automatic) {
    // Set on opening, so it holds whatever the player then answers.
    GameCacheData::Instance->RateUsNumber = 1;
    isAuto = automatic;
    node().SetActive(true);
    ShowReward(false);
    // Starts with five stars chosen, so submitting without touching them leads to the store.
    ButtonClick(kAllStars);
    rewardsText->text = fmt::format("X{}", kReward);
    AnalyticsUtility::Track_Rate_Us_Open();
}

void RateUsUIPanel::Hide() {
    node().SetActive(false);
    // A panel opened by hand must not advance the queue, or a pop-up would come out of turn.
    if (isAuto) AutoUIPanelController::Instance.NextAutoUIPanel();
}

void RateUsUIPanel::ButtonClick(int value) {
    starNumber = value;
    // Lights the first `value` stars: 3 lights those at 0, 1 and 2.
    for (int i = 0; i < std::ssize(starList); ++i) starList[i]->SetActive(i < value);
}

void RateUsUIPanel::NotNowButtonClick() {
    AnalyticsUtility::Track_Rate_Us_Close(0);
    Hide();
}

void RateUsUIPanel::SubmitButtonClick() {
    // The panel stays open here, and the close is reported by GetButtonClick once the gold is
    // taken.
    if (starNumber >= kStarsForReview) return IE_Review();
    AnalyticsUtility::Track_Rate_Us_Close(starNumber);
    Hide();
}

// The store never tells whether the player wrote a review, so the reward follows whatever it answers.
void RateUsUIPanel::IE_Review() {
    const auto onRequested = [this](const StoreReview::Result& request) {
        // The launch needs the reviewInfo from this answer, so the two store calls run one after
        // the other.
        if (!request.error) return LaunchReview(request.reviewInfo);
        Log::Info("requestFlowOperation:{0}", *request.error);
        ShowReward(true);
    };
    StoreReview::Get().RequestFlow({this, onRequested});
}

void RateUsUIPanel::LaunchReview(const std::string& reviewInfo) {
    const auto onEnded = [this](const StoreReview::Result& launch) {
        if (launch.error) {
            Log::Info("launch Flow Operation {0}", *launch.error);
        } else {
            Log::Info("open review over !");
        }
        ShowReward(true);
    };
    StoreReview::Get().LaunchFlow(reviewInfo, {this, onEnded});
}

void RateUsUIPanel::ShowReward(bool shown) {
    goAsk->SetActive(!shown);
    goGet->SetActive(shown);
}

void RateUsUIPanel::GetButtonClick() {
    AnalyticsUtility::Track_Rate_Us_Close(starNumber);
    GrantGold({.amount = kReward, .source = "Rate", .from = diamondRectTransform});
    Hide();
}

}  // namespace qv
