/*
 * Keeps a shuffled queue of offer codes in a stored string and hands out the first one that may be
 * shown now. TakeNext builds the queue if there is none, lets a newly opened feature in at the
 * front, and then takes codes until one holds. The rest is stored before the code taken is tested,
 * so an offer that is skipped has used up its turn too. ExecuteRile afterwards opens what TakeNext
 * gave. The checks go through the panels of UIRoot and the shared game cache, so both must exist
 * by then.
 */
#include "ui/popups/OfferRotation.h"

#include "features/challenge/ChallengeLevelUIPanel.h"
#include "features/offers/PushUIPanel.h"
#include "features/wheel/GoLuckyDraw.h"
#include "shell/state/DayStamp.h"
#include "shell/state/GameCacheData.h"
#include "shell/state/Pick.h"
#include "ui/root/InternalUIRootUIPanel.h"

namespace qv {
namespace {

using Offer = OfferRotation::Offer;

// Stored in place of an empty order. It is no offer's code, so OfferOf turns it into nullopt,
// which ends the loop in TakeNext.
constexpr const char* kNoOrder = "-1";
// An offer must be listed here to be read back by OfferOf or queued by EligibleCodes.
constexpr Offer kOffers[] = {Offer::LuckyWheel, Offer::Challenge, Offer::Gold, Offer::Song, Offer::Role};

std::string CodeOf(Offer offer) { return std::to_string(static_cast<int>(offer)); }

std::optional<Offer> OfferOf(const std::string& code) {
    for (const Offer offer : kOffers) {
        if (CodeOf(offer) == code) return offer;
    }
    return std::nullopt;
}

// The draw data is brought up to date before any of it is read. A cold start allows the wheel
// while LuckyDrawNumber is 4 or less, another visit only while LuckyDrawDay is 0. Beyond that,
// either the stored draw time is not today's or a draw must be left.
bool IsWheelOn(bool isColdStart) {
    const GameCacheData& cache = *GameCacheData::Instance;
    UIRoot().GetGoLuckyDraw()->ResetDataTime();
    const bool isShownEnough = isColdStart ? cache.LuckyDrawNumber > 4 : cache.LuckyDrawDay != 0;
    if (cache.GetThreeStarNumber() < 2 || isShownEnough) return false;
    return !DayStamp::IsToday(DayStamp::Join(cache.GetGoLuckyDrawTime())) || cache.GetGoLuckyDrawNumber() > 0;
}

// More than a query: while the challenge button shows, it zeroes the counter for this kind of
// visit and the video counter, so the final test then passes. Otherwise a cold start passes with 0
// to 4 showings, another visit only with 0.
bool IsChallengeOn(bool isColdStart) {
    GameCacheData& cache = *GameCacheData::Instance;
    if (cache.GetThreeStarNumber() <= 3 || !cache.GetChallengeLevel()) return false;
    Pref<int>& timesShown = isColdStart ? cache.ChallengeLevelNumber : cache.ChallengeLevelDayNumber;
    if (cache.IsShowChallengeLevelButton()) {
        timesShown = 0;
        cache.ChallengeLevelAdPlayNumber = 0;
    }
    return (isColdStart ? timesShown < 5 : timesShown == 0) && cache.ChallengeLevelAdPlayNumber == 0;
}

}  // namespace

OfferRotation::OfferRotation(bool isColdStart)
    : isColdStart_(isColdStart), order_(isColdStart ? "_PushAutoOrder_" : "_HomePushAutoOrder_", kNoOrder) {}

std::optional<Offer> OfferRotation::TakeNext() {
    if (order_ == kNoOrder) BuildOrder();
    Codes allStr = Stored::Split(order_.Get(), '_');
    // This changes only the local list; TakeFirst stores what is left of it. Later rounds of the
    // loop read the stored order again.
    const std::optional<Offer> newFeature = PutNewFeaturesFirst(allStr);
    // This ends: an order that runs out is rebuilt from offers that hold, or is none at all.
    for (;; allStr = Stored::Split(order_.Get(), '_')) {
        const std::optional<Offer> offer = OfferOf(TakeFirst(allStr));
        // A new feature is returned without the check for this visit, since PutNewFeaturesFirst
        // has already tested it by the cold-start limits.
        if (!offer || offer == newFeature || IsEligible(*offer)) return offer;
        // The wheel still gets its turn when it is not eligible, as long as its introduction has
        // not been shown.
        if (offer == Offer::LuckyWheel && IsWheelIntroOwed()) return offer;
    }
}

bool OfferRotation::IsEligible(Offer offer) const {
    switch (offer) {
        case Offer::LuckyWheel: return IsWheelOn(isColdStart_);
        case Offer::Challenge: return IsChallengeOn(isColdStart_);
        case Offer::Gold: return !isColdStart_ && UIRoot().GetPushUIPanel()->AutoTrue(1, false);
        case Offer::Song: return UIRoot().GetPushUIPanel()->AutoTrue(2, isColdStart_);
        case Offer::Role: return UIRoot().GetPushUIPanel()->AutoTrue(3, isColdStart_);
    }
    return false;
}

bool OfferRotation::IsWheelIntroOwed() const {
    return wheelQueued_ == 1 && GameCacheData::Instance->GoLuckyDrawStartUIShow == 0;
}

// Listing the wheel or the challenge also marks it as queued, so PutNewFeaturesFirst will not move
// it ahead later.
OfferRotation::Codes OfferRotation::EligibleCodes() {
    Codes codes;
    for (const Offer offer : kOffers) {
        if (!IsEligible(offer)) continue;
        codes.push_back(CodeOf(offer));
        if (offer == Offer::LuckyWheel) wheelQueued_ = 1;
        if (offer == Offer::Challenge) challengeQueued_ = 1;
    }
    return codes;
}

void OfferRotation::BuildOrder() {
    Codes orderList = EligibleCodes();
    Pick::Shuffle(orderList);
    if (IsWheelIntroOwed()) {
        // Erased before it is inserted, so the wheel stands in the order once: 4, 1, 5 becomes 1,
        // 4, 5. An ineligible wheel is added as well.
        std::erase(orderList, CodeOf(Offer::LuckyWheel));
        orderList.insert(orderList.begin(), CodeOf(Offer::LuckyWheel));
    }
    Store(orderList);
}

// A feature that has only just opened jumps the queue, once. Gives the one that now leads, if any.
std::optional<Offer> OfferRotation::PutNewFeaturesFirst(Codes& codes) {
    std::optional<Offer> first;
    const auto putFirst = [&](Offer offer, Pref<int>& queued) {
        codes.insert(codes.begin(), CodeOf(offer));
        queued = 1;
        first = offer;
    };
    if (wheelQueued_ == 0 && IsWheelOn(true)) putFirst(Offer::LuckyWheel, wheelQueued_);
    // Comes second, so it leads when both features are new: the list starts 2, 1, only the
    // challenge is returned unchecked, and the wheel waits for its own turn.
    if (challengeQueued_ == 0 && IsChallengeOn(true)) putFirst(Offer::Challenge, challengeQueued_);
    return first;
}

// When the last code is taken, the next order is made at once without it, so an offer does not
// follow itself. With "3" left and 3, 4 and 5 eligible, it gives 3 and stores 4 and 5 shuffled. If
// nothing else is eligible, kNoOrder is stored and the next TakeNext builds afresh.
std::string OfferRotation::TakeFirst(Codes codes) {
    const std::string first = codes.empty() ? kNoOrder : codes.front();
    if (codes.size() > 1) {
        codes.erase(codes.begin());
    } else {
        codes = EligibleCodes();
        std::erase(codes, first);
        Pick::Shuffle(codes);
    }
    Store(codes);
    return first;
}

// The joined text is split at '_' in TakeNext, so both must keep to the same separator.
void OfferRotation::Store(const Codes& codes) { order_ = codes.empty() ? kNoOrder : DayStamp::Join(codes); }

void OfferRotation::ExecuteRile(Offer offer) const {
    switch (offer) {
        case Offer::LuckyWheel: return UIRoot().GetGoLuckyDraw()->Show(true, false);
        case Offer::Challenge: return UIRoot().GetChallengeLevelUIPanel()->AutoShow();
        case Offer::Gold: return UIRoot().GetPushUIPanel()->AutoShow(LandRweardType::Diamond, isColdStart_, true);
        case Offer::Song: return UIRoot().GetPushUIPanel()->AutoShow(LandRweardType::Music, isColdStart_, true);
        case Offer::Role: return UIRoot().GetPushUIPanel()->AutoShow(LandRweardType::Role, isColdStart_, true);
    }
}

}  // namespace qv
