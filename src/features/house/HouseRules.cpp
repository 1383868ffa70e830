/*
 * Gathers what the slots and seats of the cat house share: the guide's saved step, payments and
 * video requests under one sale, and a short bounce in two halves.
 */
#include "features/house/HouseRules.h"

#include "features/unlocking/Belonging.h"
#include "platform/audio/AudioSource.h"
#include "services/ads/AdvertisingVideoController.h"
#include "shell/state/Cache.h"
#include "ui/root/InternalUIRootUIPanel.h"
#include "ui/widgets/guide/GuideMask.h"

namespace qv::House {
namespace {

// Both tweens are stopped and the scale set back to 1, so quick repeated clicks don't build on a
// half-finished size. The callback holds references to the node and to `back`, so both must still
// exist when the first half ends.
void Bounce(Node& node, Tween& there, Tween& back, float peak) {
    constexpr float kSecondsEachWay = 0.15f;
    there.Kill();
    back.Kill();
    there = Tween::Scale(node.SetLocalScale(1), peak, kSecondsEachWay).Eased(Ease::OutQuad);
    there.OnComplete([&node, &back] { back = Tween::Scale(node, 1, kSecondsEachWay).Eased(Ease::OutQuad); });
}

}  // namespace

GuideMask& Mask() { return *UIRoot().GetFetgoGuideHolder(); }
bool GuideIsAt(Step step) { return Cache().BuildingGuide == step; }
bool IsGuiding() { return GuideIsAt(kFurnishStep) || GuideIsAt(kSeatStep); }

Payment Pay(int price, Node* notice) { return PayGold({price, kCatHouseSale.scene, "SeatUnlock", notice}); }

void RequestVideo(int price, int watched, Callback<> rewarded, Callback<> notReady) {
    // A price of -3 asks for 3 videos in all, of which `watched` are already done.
    AdvertisingVideoController::Play({.adsType = kAdsType,
                                      .scene = kCatHouseSale.adScene,
                                      .needed = VideosFor(price),
                                      .watched = watched,
                                      .rewarded = std::move(rewarded),
                                      .notReady = std::move(notReady)});
}

void Pop(Node& node, Tween& there, Tween& back) { Bounce(node, there, back, 1.2f); }
void Press(Node& node, Tween& there, Tween& back) { Bounce(node, there, back, 0.85f); }

void PlaySound(Node& node) {
    // A SetVoice of 1 means silence.
    if (Cache().SetVoice != 1 && node.IsActiveInHierarchy()) node.Get<AudioSource>()->Play();
}

}  // namespace qv::House
