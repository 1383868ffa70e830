#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace qv {

class Image;
class NativeAd;
struct AdValue;

// The advertisement inside the result screen's layout; its node is hidden until one has arrived. On Russian-language
// devices the mediation service's medium rectangle is shown in its place.
class AdmobNative : public Component {
public:
    static inline Ref<AdmobNative> Instance;

    Ref<Image> BodyImage;

    void ShowNativeAD();
    void HideNativeAD();

    void OnCreate() override;

private:
    void Requestnative();
    void HandleOnUnifiedNativeAdLoaded(std::shared_ptr<NativeAd> ad);
    void HandleNativeAdPaid(const AdValue& value);
    void DisplayAd();

    std::shared_ptr<NativeAd> adNative;
    bool flag = false;  // The result screen wants the advertisement.
};

}  // namespace qv
