#pragma once

#include <string>

#include "platform/core/Callback.h"

namespace qv {

class Node;

// Gold that a screen gives to the player.
struct GoldGrant {
    int amount = 0;
    std::string source;    // For analytics, such as "Victory".
    bool doubled = false;  // A video multiplied it.
    Ref<Node> from;        // The interface node that the coins burst from; the canvas's centre without one.
    Callback<> onArrived;
};

// Credits the gold and reports it with the current song.
void CreditGold(int amount, const std::string& source, bool doubled);
// The same, and shows it flying to the currency bar.
void GrantGold(const GoldGrant& grant);

}  // namespace qv
