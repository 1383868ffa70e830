#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/storage/Pref.h"

namespace qv {

// The stored order in which offers take turns, so that one visit to the home screen does not repeat the one before. The
// first visit after a launch has an order of its own.
class OfferRotation {
public:
    // The numbers are stored.
    enum class Offer { LuckyWheel = 1, Challenge, Gold, Song, Role };

    explicit OfferRotation(bool isColdStart);

    // Takes the next offer that still holds out of the order.
    std::optional<Offer> TakeNext();
    // Opens the offer.
    void ExecuteRile(Offer offer) const;

private:
    using Codes = std::vector<std::string>;

    bool IsEligible(Offer offer) const;
    bool IsWheelIntroOwed() const;
    Codes EligibleCodes();
    void BuildOrder();
    std::optional<Offer> PutNewFeaturesFirst(Codes& codes);
    std::string TakeFirst(Codes codes);
    void Store(const Codes& codes);

    bool isColdStart_;
    Pref<std::string> order_;
    // 1 once the feature has been given its first turn.
    Pref<int> wheelQueued_{"LuckyDrawStartShow_"};
    Pref<int> challengeQueued_{"ChallengeLevelStartShow_"};
    // Its key stays reserved in the save format.
    Pref<int> wheelsOffered_{"LuckyDrawAutoNumber_"};
};

}  // namespace qv
