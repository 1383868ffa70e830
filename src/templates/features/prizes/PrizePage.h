#pragma once

#include "features/prizes/PrizeView.h"
#include "templates/kit/Kit.h"

namespace qv::kit {

struct RevealParts {
    Node& root;  // Starts inactive.
    PrizeView& prize;
    qv::Button& button;
};

// Covers the screen to present a prize in its halo, with a fanfare, under a title and over a button that claims it.
RevealParts Reveal(Node& parent, std::string name, std::string buttonName);

}  // namespace qv::kit
