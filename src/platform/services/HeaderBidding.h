#pragma once

#include <memory>
#include <string>

#include "platform/core/Callback.h"
#include "platform/services/Service.h"

namespace qv {

// Two services that auction an advertisement's place before the mediation service fills it: an exchange, which only
// needs to know the app, and a marketplace, which is asked for bids.
class HeaderBidding : public Service<HeaderBidding> {
public:
    struct BannerSlot {
        std::string id;
        int width = 0;
        int height = 0;
    };

    // A request for bids. Destroying it withdraws it.
    struct Request {
        Callback<std::string> succeeded;
        Callback<std::string> failed;
    };

    virtual void SetExchangeStorePage(const std::string& /*address*/) {}

    virtual void StartMarketplace(const std::string& /*appId*/) {}
    virtual void DeclareMediationAsAdNetwork() {}
    virtual void RequestBanner(const BannerSlot& slot, std::weak_ptr<Request> request);
};

}  // namespace qv
