#pragma once

#include "platform/core/Callback.h"
#include "platform/scene/Component.h"
#include "templates/ads/HouseAdViews.h"

namespace qv {

// A house advertisement that fills the window. It can be closed at any time; one with a countdown counts as watched
// only once that has run out.
class FullScreenAd : public Component {
public:
    FullScreenAd(FullScreenAdView view, Callback<bool> closed) : view_(view), closed_(std::move(closed)) {}

    void OnCreate() override;

private:
    void ShowTimeLeft(float seconds);
    void OnWatched();
    void Close();

    FullScreenAdView view_;
    Callback<bool> closed_;
    bool watched_ = false;
};

}  // namespace qv
