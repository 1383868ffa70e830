// The bookkeeping of the offers that open by themselves on the home screen.
#pragma once

#include <string>

namespace qv::OfferTally {

// An offer has opened: the launch's is used up, and the songs until the next one are counted afresh.
void UseTurn();

// Counts one more of today's offers and reports it. `ofItsKind` is how many of them were of this kind.
void Count(const std::string& adsType, bool isColdStart, int ofItsKind);

}  // namespace qv::OfferTally
