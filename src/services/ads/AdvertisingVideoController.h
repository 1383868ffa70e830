#pragma once

#include <string>

#include "platform/core/Callback.h"
#include "platform/scene/Component.h"
#include "services/ads/Placements.h"

namespace qv {

// A rewarded video that a screen asks for, and what the screen does at each turn that it can take.
struct RewardedVideo {
    std::string adsType;  // The tracking name, such as "AdCoin".
    RewardADScene scene{};
    int needed = 1;   // Videos that the reward takes in all.
    int watched = 0;  // Of those, so far.
    Callback<> rewarded;
    Callback<> notReady;
    Callback<> displayed;
    Callback<> hidden;
    Callback<> displayFailed;
};

// Where screens ask for advertisements. It adds to the ad manager the analytics events, the loading indicator, the
// interstitials' cool-down and the developer switch's free rewards.
class AdvertisingVideoController : public Component {
public:
    static inline Ref<AdvertisingVideoController> Instance;

    // What the next rewarded video is tracked as. With no `adsType` it sends no events.
    std::string adsType;
    int adsNumAll = 0;
    int adsNumNow = 0;

    // `PlayAdvertisingDataTrack` and `PlayAdvertising` in one call.
    static void Play(const RewardedVideo& video);

    void PlayAdvertisingDataTrack(const std::string& type, int needed, int watched);
    // `filail` runs when no video is ready, and `displayFilail` when one fails to show.
    void PlayAdvertising(RewardADScene scene, Callback<> rewards, Callback<> filail = {}, Callback<> display = {},
                         Callback<> hide = {}, Callback<> displayFilail = {});

    // Shows an interstitial if one is due. `insetScreenReward` runs exactly once: after it, or at once if none is.
    void PlayInsetScreenAdvertising(InterstitialADScene scene, const std::string& name, Callback<> insetScreenReward);

    void OnCreate() override;
};

}  // namespace qv
