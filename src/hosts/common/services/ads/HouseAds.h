#pragma once

#include <map>

#include "hosts/common/services/ads/AdSource.h"
#include "platform/motion/Tween.h"
#include "templates/ads/HouseAdViews.h"

namespace qv {

// Advertisements for the game's own songs and cats, in every format. They earn nothing, so they report no revenue.
class HouseAds : public AdSource {
public:
    bool HasFill() const override;
    bool OpenFullScreen(AdKind kind, FullScreenCalls calls) override;
    void SetViewShown(AdKind kind, bool shown) override;
    void SetAutoRefresh(AdKind kind, bool on) override;
    std::vector<Sprite> NextNativeImages() override;
    void CaptionNative(Node& imageView) override;

private:
    HouseAd Next();
    void RefreshBanner();

    int turn_ = 0;
    std::map<AdKind, Ref<Node>> views_;
    Tween bannerRefresh_;
    HouseAd native_;
};

}  // namespace qv
