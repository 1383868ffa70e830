#pragma once

#include <string>

#include "platform/core/Callback.h"
#include "shell/records/RoleAssets.h"

namespace qv {

// One cat of the carousel, as its cell shows it.
struct RoleCarouselItemData {
    RoleCarouselItemData(const RoleAssets& role, bool isUnlocked)
        : Id(role.Name),
          Head(role.Head),
          IsUnlock(isUnlocked),
          attributeType(role.RoleAttributeType),
          hp(role.HP),
          coinPercent(role.CoinPercent),
          roleType(role.roleType) {}

    const std::string Id;
    SpriteResource Head;
    bool IsUnlock;
    AttributeType attributeType;
    int hp;
    float coinPercent;
    RoleType roleType;
};

// What the carousel's cells share.
struct RoleCarouselContext {
    int SelectedIndex = -1;  // The cell in the centre.
    Callback<int> OnCellClicked;
};

}  // namespace qv
