#pragma once

#include <vector>

#include "features/unlocking/Belonging.h"

namespace qv {

// A cat that is earned by playing can be claimed after so many steps.
inline constexpr int kRoleProgressSteps = 5;

// It points into the game's lists, which never change.
using RoleList = std::vector<const RoleAssets*>;

// The cats or boards that the player owns or can get here and now, in the order of their numbers. Prizes are left out
// until they are won. Those that cost nothing are unlocked on the way.
RoleList ListRoles(RoleKind kind);
// The same for the shop and the carousel, where the developer switch first unlocks them all.
RoleList ListShopRoles(RoleKind kind);

// Its `Name` as a number.
int RoleNumber(const RoleAssets& role);
void SortByNumber(RoleList& roles);

}  // namespace qv
