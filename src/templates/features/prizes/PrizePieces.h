// What the screens that give prizes have in common.
#pragma once

#include "features/prizes/PrizeView.h"
#include "templates/kit/Kit.h"

namespace qv::kit {

// Turning rays, a glow and glints, to stand behind a prize of this size.
Node& Halo(Node& parent, Vec2 at, float size);
// A flash, confetti and a jingle, each time the node is activated.
Node& Fanfare(Node& parent, std::string name, Vec2 at, const std::string& sound = "prize");
// A picture of `size`, centred on `at`, with its line below. It is empty until it is given a prize.
PrizeView& Prize(Node& parent, std::string name, Vec2 at, float size);

// A green seal on a prize that has been taken.
Node& CheckMark(Node& parent, std::string name, Vec2 at, float size);

struct RevealParts {
    Node& root;  // Starts inactive.
    PrizeView& prize;
    qv::Button& button;
};

// Covers the screen to present a prize in its halo, with a fanfare, under a title and over one button.
RevealParts Reveal(Node& parent, std::string name, std::string buttonName, Caption buttonCaption = Text::Claim);

}  // namespace qv::kit
