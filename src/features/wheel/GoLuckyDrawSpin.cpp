/*
 * Carries a draw from the click to the payment. Both ways lead to `PlayVideoRewards`, the paid one
 * once its video is rewarded. The box is chosen and stored before the highlight moves, and `Move`
 * only acts out that choice before it calls `TokenAnimator`. While `isRotate` is set, clicks start
 * nothing.
 */
#include "features/wheel/GoLuckyDraw.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Routine.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "services/ads/AdvertisingVideoController.h"
#include "shell/state/DayStamp.h"
#include "shell/state/GameCacheData.h"
#include "texts/prizes.h"

namespace qv {

void GoLuckyDraw::FreeButtonClick() {
    if (isRotate) return;
    ++drawsEver_;
    PlayVideoRewards();
}

void GoLuckyDraw::PlayVideoAdvertisementClick() {
    if (isRotate) return;
    if (GameCacheData::Instance->GetGoLuckyDrawNumber() <= 0) {
        return ShowTip(Text::WheelNoChance);
    }
    // These count clicks, before it is known whether a video is ready.
    ++drawsEver_;
    ++videoDrawsEver_;
    AdvertisingVideoController::Play({.adsType = kAdsType,
                                      .scene = RewardADScene::Lucky_Turntable,
                                      .rewarded = {this, [this] { PlayVideoRewards(); }},
                                      .notReady = {this, [this] { ShowTip(Text::WheelNoVideo); }}});
}

void GoLuckyDraw::PlayVideoRewards() {
    // The first draw renews the stamp: if the wheel was opened before midnight and this draw comes
    // after it, the draw counts for the new day and the next opening does not refill.
    if (DrawsUsed() == 0) GameCacheData::Instance->SetGoLuckyDrawTime(DayStamp::Now());
    StartLuckyDraw();
}

void GoLuckyDraw::StartLuckyDraw() {
    GameCacheData& cache = *GameCacheData::Instance;
    if (std::ssize(cache.goLuckyDrawRewards) < WheelBox::kCount) return;
    // The box must be chosen before the count goes down, because `ChooseBox` knows the free draw
    // by `DrawsUsed` being 0.
    SpinTo(ChooseBox());

    cache.SetGoLuckyDrawNumber(std::max(cache.GetGoLuckyDrawNumber() - 1, 0));
    ShowDrawsLeft();
}

void GoLuckyDraw::FinishUnpaidDraw() {
    const int box = unpaidBox_;
    // The range test turns away `kNoBox` and a stored number that fits no box.
    if (!isRotate && box >= 0 && box < WheelBox::kCount) SpinTo(box);
}

void GoLuckyDraw::SpinTo(int box) {
    for (const auto& highlight : {transparentBox, transparentBox_2}) {
        highlight->node().SetLocalPosition(HighlightPlace(index)).SetActive(true);
    }
    isRotate = true;
    SetActive({closeButton->node(), BG_2Number, goTip}, false);
    unpaidBox_ = _index = box;
    StartRoutine(Move());
}

// The very first draw is a welcome present; later free ones win gold.
int GoLuckyDraw::ChooseBox() {
    if (DrawsUsed() != 0) return odds.DrawAnyBox();
    if (hasDrawnFree_ != 0) return odds.DrawGoldBox();
    hasDrawnFree_ = 1;
    return WheelBox::kRole;
}

// From box 0 to a prize in box 6 the highlight takes 8 steps, four laps of 8 and 7 more: 47 steps
// in about 2.9 seconds.
Routine GoLuckyDraw::Move() {
    constexpr int kLast = WheelBox::kCount - 1;
    static constexpr float kLapSteps[] = {0.04f, 0.05f, 0.06f, 0.1f};
    co_await Run(index, kLast, 0.03f);
    index = _index;
    for (const float stepSeconds : kLapSteps) co_await Run(0, kLast, stepSeconds);
    co_await Run(0, index, 0.1f);

    closeButton->node().SetActive(true);
    isRotate = false;
    // Cleared before paying, so that the next opening does not spin for the same draw again.
    Prefs::Delete(kUnpaidBoxKey);
    TokenAnimator();
}

Routine GoLuckyDraw::Run(int first, int last, float stepSeconds) {
    for (int box = first; box <= last; ++box) {
        for (const auto& highlight : {transparentBox, transparentBox_2}) {
            Tween::KillAll(highlight->node());
            Tween::Move(highlight->node(), HighlightPlace(box), stepSeconds).Eased(Ease::OutQuad);
        }
        onStep();
        co_await Seconds(stepSeconds);
    }
}

Vec3 GoLuckyDraw::HighlightPlace(int box) const { return boxList[box]->LocalPosition() - Vec3(0, deviation, 0); }

}  // namespace qv
