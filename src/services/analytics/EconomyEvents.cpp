/*
 * Reports coins, diamonds, stars, unlocks and skins. Spending and skin events each pass through a
 * shared helper that fixes their property names. A skin event adds the number of skins owned and
 * the current song, both read from the store when it is sent. For a skin gained, the source is
 * worked out from the trial state, the page and the skin's unlock type, while for a skin used the
 * caller names it.
 */
#include <algorithm>

#include "services/analytics/AnalyticsUtility.h"
#include "services/analytics/Reporting.h"
#include "shell/state/GameCacheData.h"

namespace qv::AnalyticsUtility {
namespace {

// Takes `coinNum` before `scene`. `Diamond_Use` has the same order but `Track_Coins_Use` has them
// the other way round, and since both are plain integers the compiler will not notice a swap.
void SendSpending(const std::string& event, int coinAll, int coinNum, int scene, const std::string& cType,
                  const std::string& name) {
    Send(event, {{"CoinAll", coinAll}, {"CoinNum", coinNum}, {"Scene", scene}, {"CType", cType}, {"Name", name}});
}

// Type 0 counts the unlocked entries of `Roles`, and any other type those of `Vehicles`. The
// result is the number at the moment of sending, so it includes a new skin only if its unlock is
// already stored.
int OwnedSkins(int type) {
    GameCacheData& store = *GameCacheData::Instance;
    const auto owned = [&](const RoleAssets& item) {
        return type == 0 ? store.GetRoleUnlock(item.Name) != 0 : store.GetVehicleUnlock(item.Name) != 0;
    };
    return static_cast<int>(std::ranges::count_if(type == 0 ? store.Roles : store.Vehicles, owned));
}

// The fallback for when the page does not tell the source. Several unlock types share one label,
// and a type without a case gives an empty string.
std::string UsualSource(RoleUnlockType unlockType) {
    switch (unlockType) {
        case RoleUnlockType::Gold: return "Gold";
        case RoleUnlockType::Advertising:
        case RoleUnlockType::GameNumber: return "AD";
        case RoleUnlockType::Reward:
        case RoleUnlockType::Login: return "Loginfree";
        case RoleUnlockType::Lottery: return "Ticket";
        case RoleUnlockType::Monopoly:
        case RoleUnlockType::PlayDice: return "Chris";
        default: return "";
    }
}

// How the player came by a cat or a board.
std::string SkinSource(const RoleAssets& role, const std::string& page) {
    const GameCacheData& store = *GameCacheData::Instance;
    // The order of the tests decides. A skin on trial is "Trial" on whatever page it appears.
    if (role.Name == store.onTrialName && store.NewRoleOnTrialData == 1) return "Trial";
    // On this page anything not sold for gold counts as "AD": a `Login` skin gives "AD" here, but
    // "Loginfree" from a page that no test recognises.
    if (page == "Store") return role.UnlockType == RoleUnlockType::Gold ? "Gold" : "AD";
    // These pages are themselves the names of sources, so the page is returned unchanged and the
    // unlock type is ignored.
    for (const char* source : {"Package", "Level", "Chris", "Loginfree", "Ticket", "Funish"}) {
        if (page == source) return page;
    }
    return UsualSource(role.UnlockType);
}

void SendSkin(const std::string& event, int type, const RoleAssets& role, const std::string& page,
              const std::string& skinType, const std::string& cType) {
    Send(event, {{"SkinNum", OwnedSkins(type)},
                 {"CType", cType},
                 {"Skin", role.Name},
                 {"Page", page},
                 {"SkinType", skinType},
                 {"Name", CurrentSong()}});
}

}  // namespace

void Track_Coins_Get(int coinAll, int coinNum, const std::string& cType, const std::string& name, bool isDouble) {
    Send("Coins_Get",
         {{"CoinAll", coinAll}, {"CoinNum", coinNum}, {"CType", cType}, {"Name", name}, {"IsDouble", isDouble}});
}

void Track_Coins_Use(int coinAll, int scene, int coinNum, const std::string& cType, const std::string& name) {
    // `scene` and `coinNum` change places here to match the helper.
    SendSpending("Coins_Use", coinAll, coinNum, scene, cType, name);
}

void Diamond_Use(int coinAll, int coinNum, int scene, const std::string& cType, const std::string& name) {
    SendSpending("Diamond_Use", coinAll, coinNum, scene, cType, name);
}

void Star_Get(int coinAll, int coinNum, const std::string& cType, bool, const std::string& name) {
    Send("Star_Get", {{"CoinAll", coinAll}, {"CoinNum", coinNum}, {"CType", cType}, {"Name", name}});
}

void Unclock_Suc(const std::string& name, const std::string& cType, int scene, bool) {
    Send("Unclock_Suc", {{"Name", name}, {"CType", cType}, {"Scene", scene}});
}

void Unclock_Fail(const std::string& name, const std::string& cType, int scene, bool) {
    Send("Unclock_Fail", {{"Name", name}, {"CType", cType}, {"Scene", scene}});
}

void Track_Skin_Get(int type, const RoleAssets& role, const std::string& page, const std::string& skinType) {
    // The source depends on the trial state in the store, so the result can differ with when this
    // is called.
    SendSkin("Skin_Get", type, role, page, skinType, SkinSource(role, page));
}

void Track_Skin_Use(int type, const RoleAssets& role, const std::string& page, const std::string& skinType,
                    const std::string& cType) {
    SendSkin("Skin_Use", type, role, page, skinType, cType);
}

void Track_Skin_End() { Send("Skin_End", {{"Name", CurrentSong()}}); }

}  // namespace qv::AnalyticsUtility
