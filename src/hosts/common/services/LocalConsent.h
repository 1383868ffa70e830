#pragma once

#include <functional>
#include <memory>

#include "platform/services/ConsentService.h"

namespace qv {

class Download;

// Asks once and keeps the answer in the preferences. The vendor list comes from the address in the settings or, with
// none, is just the vendor that the form asks about.
class LocalConsent : public ConsentService, public Object {
public:
    // Puts the question to the player, who answers whether they agree.
    using Form = std::function<void(Callback<bool> answered)>;

    explicit LocalConsent(Form form);
    ~LocalConsent() override;

    void ShowFormIfRequired(Callback<Error> done) override;
    // Either answer will do: the local advertisements use nothing about the player.
    bool CanRequestAds() const override;
    void FetchVendorList(Callback<std::optional<std::string>> done) override;

private:
    void AwaitDownload(Callback<std::optional<std::string>> done);

    Form form_;
    std::unique_ptr<Download> download_;
};

}  // namespace qv
