/*
 * Turns a placement's enumerator into its name, using the enumerator's value as the index into a
 * fixed table.
 */
#include "services/ads/Placements.h"

#include <array>

namespace qv {
namespace {

// The order must be that of `RewardADScene`, whose values count up from 0: `Death_Resurrection` is
// 3 and finds the fourth name.
constexpr std::array kRewardedNames{
    "Unlock_Main_Level",
    "Unlock_Settle_Level",
    "Unlock_Settle_Next_Level",
    "Death_Resurrection",
    "Add_Hp",
    "Diamond_Collection",
    "Shop_Diamond_Collection",
    "Daily_Reward",
    "New_Song_Recommendation",
    "Star_Double_Rewards",
    "Lucky_Turntable",
    "Settle_Gold_Coin_Chest",
    "Settle_Diamond_Chest",
    "Settle_Lucky_Turntable",
    "Unlock_Scene_Theme",
    "Settle_Skin",
    "Skin_Store",
    "Level_Progress_Reward",
    "Login_Reward",
    "Push_Reward",
    "Challenge_Level",
    "Activites",
    "Monopoly",
    "GoldUI",
    "PlayDice",
    "CatBuild",
};
// Catches a missing or surplus name (26 against 25 + 1), but not two that have changed places. A
// scene added after `CatBuild` has to replace it here.
static_assert(kRewardedNames.size() == static_cast<size_t>(RewardADScene::CatBuild) + 1);

constexpr std::array kInterstitialNames{
    "StartUI_Return_Home",
    "Stop_Return_Settle",
    "Death_Return_Settle",
    "Game_Success_Return_Settle",
};
static_assert(kInterstitialNames.size() == static_cast<size_t>(InterstitialADScene::Game_Success_Return_Settle) + 1);

}  // namespace

// `at` throws `std::out_of_range` for a value beyond the table.
std::string PlacementName(RewardADScene scene) { return kRewardedNames.at(static_cast<size_t>(scene)); }

std::string PlacementName(InterstitialADScene scene) { return kInterstitialNames.at(static_cast<size_t>(scene)); }

}  // namespace qv
