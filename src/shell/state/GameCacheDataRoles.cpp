// The selected cat and board, and the pickers of prize cats and boards.
#include <algorithm>
#include <ranges>

#include "services/analytics/AnalyticsUtility.h"
#include "shell/state/GameCacheData.h"
#include "shell/state/Pick.h"

namespace qv {
namespace {

using RoleList = std::vector<RoleAssets*>;

constexpr const char* kFirstName = "1";
constexpr int kGamesToEarn = 5;

// The cats or the boards, each with their own stored values. The rules are the same for both.
struct Collection {
    // A reference, so the pointers that the methods return lead into the owner's own list. They
    // hold only until that vector is filled anew.
    std::vector<RoleAssets>& records;
    std::function<int(const std::string&)> unlock, progress;

    template <class Test>
    RoleList Locked(Test test) const {
        RoleList locked;
        for (RoleAssets& record : records) {
            // Only a stored 0 counts as locked, and a name that was never stored reads as 0 too.
            if (unlock(record.Name) == 0 && test(record)) locked.push_back(&record);
        }
        return locked;
    }

    RoleList Locked(RoleUnlockType type) const {
        return Locked([type](const RoleAssets& record) { return record.UnlockType == type; });
    }

    // Those that one video would unlock.
    RoleList Offers() const {
        return Locked([this](const RoleAssets& record) {
            // A GameNumber record is offered only when its games are done and a video is all that
            // is left: at 4 games it stays out, at 5 it comes in. Advertising records need no
            // games.
            const bool isEarned =
                record.UnlockType == RoleUnlockType::GameNumber && progress(record.Name) >= kGamesToEarn;
            return record.AdNumber <= 1 && (isEarned || record.UnlockType == RoleUnlockType::Advertising);
        });
    }

    RoleAssets* Reward(const std::string& name) const {
        // The named prize is given if it is still locked. If it is unknown, unlocked or of another
        // unlock type, a random locked prize takes its place, and the answer is null once none is
        // left.
        const RoleList prizes = Locked(RoleUnlockType::Reward);
        const auto named = std::ranges::find(prizes, name, &RoleAssets::Name);
        return named != prizes.end() ? *named : Pick::Any(prizes);
    }
};

Collection Cats(GameCacheData& data) {
    // The functions are bound to the address of `data`, so they read the stored values at the
    // moment of each test. The Collection must not outlive `data`.
    return {data.Roles, std::bind_front(&RoleValues::GetRoleUnlock, &data),
            std::bind_front(&RoleValues::GetRoleProgress, &data)};
}

Collection Boards(GameCacheData& data) {
    return {data.Vehicles, std::bind_front(&RoleValues::GetVehicleUnlock, &data),
            std::bind_front(&RoleValues::GetVehicleProgress, &data)};
}

RoleAssets* Named(auto&& records, const std::string& name) {
    const auto found = std::ranges::find(records, name, &RoleAssets::Name);
    return found == records.end() ? nullptr : &*found;
}

}  // namespace

RoleAssets* GameCacheData::GetRoleInfoData(const std::string& name) { return Named(Roles, name); }

RoleAssets* GameCacheData::GetVehiclesInfoData(const std::string& name) { return Named(Vehicles, name); }

// The search runs from the back, so of two cats with the same name this finds the last and
// GetRoleInfoData the first. It answers null for an unknown selection and, unlike
// GetSelectedRoleAssets, does not repair it.
RoleAssets* GameCacheData::GetRolesInfo() { return Named(Roles | std::views::reverse, GetSelectedRole()); }

RoleAssets* GameCacheData::GetSelectedRoleAssets() {
    // An empty or unknown selection is replaced by "1", which is unlocked as well.
    // ListChecks::Cats insists on a cat of that name, so the second lookup finds one.
    if (!GetRoleInfoData(GetSelectedRole())) {
        SetSelectedRole(kFirstName);
        SetRoleUnlock(kFirstName, 1);
    }
    return GetRoleInfoData(GetSelectedRole());
}

RoleAssets* GameCacheData::GetSelectedVehicleAssets() {
    if (!GetVehiclesInfoData(GetSelectedVehicle())) {
        SetSelectedVehicle(kFirstName);
        SetVehicleUnlock(kFirstName, 1);
    }
    return GetVehiclesInfoData(GetSelectedVehicle());
}

void GameCacheData::SetSelectedRole(const std::string& id) {
    AnalyticsUtility::AppsFlyerTrack_Skin(id);
    SetUseSkinNumber(id, 1);
    Prefs::SetString("SetSelectedRole_id", id);
}

RoleAssets* GameCacheData::GetGameNumberRoleInfo() {
    RoleList cats = Cats(*this).Locked(RoleUnlockType::GameNumber);
    // Cats that have reached their 5 games are dropped, so the answer is the cat still being
    // played for with the lowest SettlementId. If number 3 has 5 games and number 4 has 2, it is
    // number 4.
    std::erase_if(cats, [this](const RoleAssets* cat) { return GetRoleProgress(cat->Name) >= kGamesToEarn; });
    return cats.empty() ? nullptr : std::ranges::min(cats, {}, &RoleAssets::SettlementId);
}

RoleAssets* GameCacheData::GetRewardRoleInfo(const std::string& roleID) { return Cats(*this).Reward(roleID); }

RoleAssets* GameCacheData::GetRewardHelmetInfo(const std::string& roleID) { return Boards(*this).Reward(roleID); }

RoleAssets* GameCacheData::GetRoleLuckySpin() { return Pick::First(Cats(*this).Locked(RoleUnlockType::LuckySpin)); }

RoleAssets* GameCacheData::GetTailLuckySpin() { return Pick::First(Boards(*this).Locked(RoleUnlockType::LuckySpin)); }

RoleOffer GameCacheData::GetRandomNotUnlockedRole() {
    const RoleList cats = Cats(*this).Offers(), boards = Boards(*this).Offers();
    // The upper bound is exclusive, so this is 0 or 1, an even choice between the kinds. It gives
    // way when the chosen kind has nothing to offer.
    const bool boardsFirst = Random::Int(0, 2) == 1;
    if (!boards.empty() && (boardsFirst || cats.empty())) {
        // Remembering the last offer keeps the same board from coming up twice running while there
        // are others. The last field of the answer is 1 for a board and 0 for a cat.
        pushVehicleData = Pick::Another(boards, pushVehicleData);
        return {pushVehicleData, true, 1};
    }
    // With boards on offer, the branch above would have returned, so here both lists are empty.
    if (cats.empty()) return {};
    pushRoleData = Pick::Another(cats, pushRoleData);
    return {pushRoleData, true, 0};
}

bool GameCacheData::GetRoleVehiclesCount() { return !Cats(*this).Offers().empty() || !Boards(*this).Offers().empty(); }

}  // namespace qv
