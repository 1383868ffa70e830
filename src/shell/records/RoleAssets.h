#pragma once

#include <string>
#include <vector>

#include "shell/records/Enums.h"
#include "shell/records/Resources.h"

namespace qv {

// One cat (a "role") or one board (a "vehicle", also called tail or helmet).
struct RoleAssets {
    std::string Name;       // The id, and the end of its preference keys. "1" is what a new player has.
    TemplateResource Main;  // The model.
    SpriteResource Head;    // The portrait.
    RoleUnlockType UnlockType = RoleUnlockType::None;
    int GoldNumber = 0;  // The price of a `Gold` unlock.
    AttributeType RoleAttributeType = AttributeType::None;
    int HP = 0;             // Extra hearts, with the `Hp` bonus.
    float CoinPercent = 0;  // Extra gold, with the `Gold` bonus.
    int SettlementId = 0;   // The order in which the `GameNumber` cats are earned.
    int AdNumber = 0;       // The videos that an `Advertising` unlock takes.
    std::vector<ClipResource> catAudio;
    RoleType roleType = RoleType::None;  // Set while the game runs, for the "new" badge.
};

}  // namespace qv
