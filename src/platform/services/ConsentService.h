#pragma once

#include <optional>
#include <string>

#include "platform/core/Callback.h"
#include "platform/services/Service.h"

namespace qv {

// Asks the player what may be done with their data, and stores the answer as a TCF v2 consent string.
class ConsentService : public Service<ConsentService> {
public:
    // The preference that holds the answer.
    static constexpr const char* kConsentStringKey = "IABTCF_TCString";

    struct Request {
        bool underAgeOfConsent = false;
    };

    // What went wrong, if anything did.
    using Error = std::optional<std::string>;

    virtual void UpdateInformation(const Request& request, Callback<Error> done);
    virtual void ShowFormIfRequired(Callback<Error> done);
    virtual bool CanRequestAds() const { return false; }
    // Answers with the global vendor list's JSON text, or with nothing if it cannot be had.
    virtual void FetchVendorList(Callback<std::optional<std::string>> done);
};

}  // namespace qv
