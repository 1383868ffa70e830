/*
 * Declares an advertisement service that has one AdSource behind both kinds of advertisement and
 * keeps a flag for whether it has started.
 */
#pragma once

#include "hosts/common/services/ads/AdSource.h"
#include "platform/services/MobileAds.h"

namespace qv {

// App-open and native advertisements from the host's source.
class LocalMobileAds : public MobileAds {
public:
    explicit LocalMobileAds(AdSource& source) : source_(source) {}

    void Start(Callback<> initialised) override;
    void ListenToAppState(Callback<AppState> listener) override;
    void LoadAppOpen(const std::string& unitId, Callback<std::shared_ptr<AppOpenAd>> done) override;
    void LoadNative(const std::string& unitId, Callback<std::shared_ptr<NativeAd>> loaded, Callback<> failed) override;

private:
    bool TryLoad(AdKind kind);

    // Held by reference, so the source must outlive this object.
    AdSource& source_;
    bool started_ = false;
};

}  // namespace qv
