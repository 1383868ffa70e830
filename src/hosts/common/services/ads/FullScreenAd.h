#pragma once

#include "hosts/common/services/ads/AdSource.h"
#include "platform/scene/Component.h"
#include "templates/ads/HouseAdViews.h"

namespace qv {

// A house advertisement that fills the window. It can be closed at any time; one with a countdown counts as watched
// only once that has run out.
class FullScreenAd : public Component {
public:
    FullScreenAd(FullScreenAdView view, FullScreenCalls calls) : view_(view), calls_(std::move(calls)) {}

    void OnCreate() override;

private:
    void ShowTimeLeft(float seconds);
    void OnWatched();
    void Close();

    FullScreenAdView view_;
    FullScreenCalls calls_;
    bool watched_ = false;
};

}  // namespace qv
