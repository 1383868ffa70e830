/*
 * Turns advertising callbacks into a list of words that a test can compare. Note makes a callback
 * that appends its word, the two Ask methods pass such callbacks to AdvertisingVideoController,
 * and Heard hands over the words in order of arrival.
 */
#pragma once

#include "platform/core/Ref.h"
#include "services/ServicesFixture.h"
#include "services/ads/ADUtility.h"
#include "services/ads/AdvertisingVideoController.h"

namespace qv {

// Asks for advertisements as a screen would, and notes what the screen hears back.
class AdsFixture : public ServicesFixture {
protected:
    template <class... Arguments>
    Callback<Arguments...> Note(const std::string& what) {
        // The callback belongs to screen, which must hold an object here, and ignores its
        // arguments.
        return {*screen, [this, what](Arguments...) { heard_.push_back(what); }};
    }

    // The exchange empties the list, so the next call returns only later words.
    Lines Heard() { return std::exchange(heard_, {}); }

    void AskForVideo(const std::string& adsType = "AdCoin") {
        AdvertisingVideoController::Play({adsType, RewardADScene::GoldUI, 3, 1, Note("rewarded"), Note("notReady"),
                                          Note("displayed"), Note("hidden"), Note("displayFailed")});
    }

    void AskForInterstitial() {
        AdvertisingVideoController::Instance->PlayInsetScreenAdvertising(InterstitialADScene::Stop_Return_Settle,
                                                                         "AdBack", Note("goOn"));
    }

    static ADUtility& Manager() { return *ADUtility::Instance; }

    std::optional<Object> screen{std::in_place};

private:
    Lines heard_;
};

}  // namespace qv
