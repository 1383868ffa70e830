/*
 * Keeps the player's consent as an encoded string in the preferences, where an empty string means
 * that no answer was given yet. The form's answer is stored before the caller hears that the form
 * is done, so the caller can check at once whether advertisements may be requested. The vendor
 * list is either made up on the spot or downloaded, with a deferred call that looks again until
 * the download is done.
 */
#include "hosts/common/services/LocalConsent.h"

#include "platform/assets/Download.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/services/tcf/ConsentString.h"
#include "platform/settings/Settings.h"
#include "platform/storage/Prefs.h"

namespace qv {
namespace {

constexpr int kVendor = ConsentString::kAdStorageVendor;
constexpr int kListVersion = 1;

constexpr std::int64_t kMostListBytes = 8 << 20;
constexpr std::chrono::seconds kLongestDownload{20};

// A refusal is stored as well, as a string without purposes or vendors, so that the player is not
// asked again.
void StoreAnswer(bool agreed) {
    // The framework wants the day alone.
    const double day = (Clock::Now().Midnight() - DateTime()).seconds;
    // Seconds become tenths of a second: one day, 86,400 seconds, gives 864,000.
    ConsentString consent{.createdDeciseconds = static_cast<std::int64_t>(day * 10), .vendorListVersion = kListVersion};
    if (agreed) {
        consent.purposes = {ConsentString::kStoragePurpose};
        consent.vendors = {kVendor};
    }
    Prefs::SetString(ConsentService::kConsentStringKey, consent.Encode());
}

bool HasAnswered() { return !Prefs::GetString(ConsentService::kConsentStringKey).empty(); }

}  // namespace

LocalConsent::LocalConsent(Form form) : form_(std::move(form)) {}

LocalConsent::~LocalConsent() = default;

void LocalConsent::ShowFormIfRequired(Callback<Error> done) {
    // With advertisements switched off, no question is put and nothing is stored, so CanRequestAds
    // stays false.
    if (HasAnswered() || !Settings::Current().ads.enabled) return AnswerLater(std::move(done), std::nullopt);
    form_({this, [done](bool agreed) {
               StoreAnswer(agreed);
               AnswerLater(done, std::nullopt);
           }});
}

bool LocalConsent::CanRequestAds() const { return HasAnswered(); }

void LocalConsent::FetchVendorList(Callback<std::optional<std::string>> done) {
    const std::string& url = Settings::Current().ads.vendorListUrl;
    // Without an address the list holds the one vendor; the doubled braces stand for single ones,
    // so a vendor numbered 7 would give {"vendors":{"7":{"id":7}}}.
    if (url.empty())
        return AnswerLater(std::move(done), fmt::format(R"({{"vendors":{{"{0}":{{"id":{0}}}}}}})", kVendor));
    download_ = std::make_unique<Download>(url, kMostListBytes, Download::Clock::now() + kLongestDownload);
    AwaitDownload(std::move(done));
}

void LocalConsent::AwaitDownload(Callback<std::optional<std::string>> done) {
    Defer({this, [this, done] {
               // Overlapping fetches share the one field: whichever finds the download done takes
               // it, and the other ends here with nothing.
               if (!download_) return done(std::nullopt);
               if (!download_->IsDone()) return AwaitDownload(done);
               // Taken out of the field before the answer, so that the callback may start another
               // fetch while these bytes are still being read.
               const auto download = std::move(download_);
               if (download->error()) Log::Warning("The vendor list did not arrive: {}", download->error()->message);
               done(download->error() ? std::nullopt : std::optional(download->bytes()));
           }});
}

}  // namespace qv
