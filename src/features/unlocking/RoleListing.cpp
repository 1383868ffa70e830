/*
 * Lists cats or boards by walking the records of one kind, keeping those that are unlocked or on
 * sale, and sorting pointers to them by number. Listing also writes: it unlocks the records that
 * cost nothing, and with the developer switch on, `ListShopRoles` unlocks the whole kind before it
 * asks `ListRoles`.
 */
#include "features/unlocking/RoleListing.h"

#include <algorithm>
#include <cstdlib>

#include "shell/startup/Launch.h"
#include "shell/state/DayStamp.h"
#include "shell/state/GameCacheData.h"

namespace qv {
namespace {

const std::vector<RoleAssets>& Records(RoleKind kind) {
    return kind == RoleKind::Cat ? GameCacheData::Instance->Roles : GameCacheData::Instance->Vehicles;
}

// The prize of a dice board goes on sale once that board's season is over.
bool IsSeasonOver(const std::string& firstDay) {
    constexpr int kSeasonDays = 15;
    // Day 14 is still in the season and day 15 is past it; when no number of days can be had, 0
    // stands in and the season counts as running.
    return DayStamp::DaysSince(firstDay).value_or(0) >= kSeasonDays;
}

bool IsOnSale(const RoleAssets& role, RoleKind kind) {
    const GameCacheData& cache = *GameCacheData::Instance;
    switch (role.UnlockType) {
        case RoleUnlockType::Gold:
        case RoleUnlockType::Advertising: return true;
        case RoleUnlockType::GameNumber: return Belonging(role, kind).GamesPlayed() >= kRoleProgressSteps;
        case RoleUnlockType::Monopoly: return cache.MonopolyPlayDiceNumber != 0 || IsSeasonOver(cache.SieveNumberTime);
        case RoleUnlockType::PlayDice:
            return cache.MonopolyPlayDiceNumber == 1 && IsSeasonOver(cache.SievePlayDiceNumberTime);
        default: return false;
    }
}

}  // namespace

RoleList ListRoles(RoleKind kind) {
    RoleList listed;
    for (const RoleAssets& role : Records(kind)) {
        const Belonging belonging(role, kind);
        // This must come before the test below, because `IsOnSale` answers false for `None`.
        if (role.UnlockType == RoleUnlockType::None) belonging.Unlock();
        if (belonging.IsUnlocked() || IsOnSale(role, kind)) listed.push_back(&role);
    }
    SortByNumber(listed);
    return listed;
}

RoleList ListShopRoles(RoleKind kind) {
    if (Vantelo::Kv::Launch::IsDebug()) {
        for (const RoleAssets& role : Records(kind)) Belonging(role, kind).Unlock();
    }
    return ListRoles(kind);
}

// A name without leading digits gives 0 and so sorts ahead of 1.
int RoleNumber(const RoleAssets& role) { return std::atoi(role.Name.c_str()); }

void SortByNumber(RoleList& roles) {
    std::ranges::stable_sort(roles, {}, [](const RoleAssets* role) { return RoleNumber(*role); });
}

}  // namespace qv
