// The null forms of the services that are asked something: each says, a step later, that it has nothing to offer.

#include "platform/services/ConsentService.h"
#include "platform/services/HeaderBidding.h"
#include "platform/services/MobileAds.h"
#include "platform/services/SecondAnalytics.h"
#include "platform/services/StoreReview.h"

namespace qv {

// Reports success, so a caller that waits for the dependencies carries on.
void SecondAnalytics::CheckDependencies(Callback<std::string> done) { AnswerLater(std::move(done), kAvailable); }

void MobileAds::LoadAppOpen(const std::string&, Callback<std::shared_ptr<AppOpenAd>> done) {
    // The null pointer is how a failed load is told.
    AnswerLater(std::move(done), nullptr);
}

// Only `failed` is answered; `loaded` is dropped uncalled.
void MobileAds::LoadNative(const std::string&, Callback<std::shared_ptr<NativeAd>>, Callback<> failed) {
    AnswerLater(std::move(failed));
}

void HeaderBidding::RequestBanner(const BannerSlot&, std::weak_ptr<Request> request) {
    Defer({Forever(), [request] {
               // The weak pointer is locked only when the step comes, so a request destroyed
               // meanwhile gets no answer.
               if (const auto waiting = request.lock()) waiting->failed("NoFill");
           }});
}

void ConsentService::UpdateInformation(const Request&, Callback<Error> done) {
    // An empty error means that the update succeeded.
    AnswerLater(std::move(done), std::nullopt);
}

void ConsentService::ShowFormIfRequired(Callback<Error> done) { AnswerLater(std::move(done), std::nullopt); }

void ConsentService::FetchVendorList(Callback<std::optional<std::string>> done) {
    // Here the empty value means that there is no list.
    AnswerLater(std::move(done), std::nullopt);
}

void StoreReview::RequestFlow(Callback<Result> done) { AnswerLater(std::move(done), Result{.error = "StoreNotFound"}); }

// The qualified name bypasses virtual dispatch, so a derived class's `RequestFlow` is not called
// from here.
void StoreReview::LaunchFlow(const std::string&, Callback<Result> done) { StoreReview::RequestFlow(std::move(done)); }

}  // namespace qv
