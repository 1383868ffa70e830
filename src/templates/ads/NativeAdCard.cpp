/*
 * Builds the result screen's native advertisement: a panel that fades in, with a picture on the
 * left that the AdmobNative component receives, and the mark on the right.
 */
#include "templates/ads/NativeAdCard.h"

#include "services/ads/AdmobNative.h"
#include "templates/ads/HouseAdViews.h"
#include "templates/kit/AdSpace.h"
#include "templates/kit/Kit.h"

namespace qv {

void BuildAdmobNative(Node& root) {
    const Vec2 size = kit::kNativeAdSize;
    root.name = "AdmobNative";
    // The centre lies midway between the two heights, measured from the bottom edge.
    root.SetAnchor({0.5f, 0}).SetSize(size).SetAnchoredPosition({0, (kit::kBannerHeight + kit::kResultAdsHeight) / 2});

    Node& card = kit::FadeIn(kit::Panel(root, "card", kit::kWell, {}, size, 32).node());
    root.Add<AdmobNative>().BodyImage = kit::Picture(card, "BodyImage", "", {-size.x / 2 + 72, 0}, {104, 104});
    AdMark(card, {size.x / 2 - 116, 0});
}

}  // namespace qv
