#pragma once

#include <optional>
#include <string>

#include "platform/core/Callback.h"
#include "platform/services/Service.h"

namespace qv {

// The store's in-app review, in two steps. The null form answers that there is no store.
class StoreReview : public Service<StoreReview> {
public:
    struct Result {
        std::optional<std::string> error;  // The store's error code.
        std::string reviewInfo;            // From a request, to launch the flow with.
    };

    virtual void RequestFlow(Callback<Result> done);
    // The store does not tell whether it showed its sheet, nor what the player wrote.
    virtual void LaunchFlow(const std::string& reviewInfo, Callback<Result> done);
};

}  // namespace qv
