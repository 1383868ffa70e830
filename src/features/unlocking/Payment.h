#pragma once

#include <string>

#include "platform/core/Ref.h"

namespace qv {

class Node;

// A price in gold, and how its payment is reported.
struct GoldPrice {
    int amount = 0;
    int scene = 0;        // For analytics: 4 in the shop, 5 in the cat house.
    std::string purpose;  // For analytics, such as "UnlockSkin".
    Ref<Node> notice;     // Says that the gold does not suffice.
};

// `Waived` is the developer switch: the thing is to be had, but nothing was paid and nothing should be reported.
enum class Payment { Refused, Paid, Waived };

// Takes the gold and reports it. A player who has too little gets the notice and the free-gold panel instead.
Payment PayGold(const GoldPrice& price);

// The caption of a button that unlocks by videos: "1/3", or the text `singleTextId` when one video is all it takes.
std::string VideoProgress(int watched, int needed, int singleTextId);

}  // namespace qv
