#pragma once

#include <string>

namespace qv {

// Where in the game a rewarded video is shown. The mediation service knows each placement by its name.
enum class RewardADScene {
    Unlock_Main_Level,
    Unlock_Settle_Level,
    Unlock_Settle_Next_Level,
    Death_Resurrection,
    Add_Hp,
    Diamond_Collection,
    Shop_Diamond_Collection,
    Daily_Reward,
    New_Song_Recommendation,
    Star_Double_Rewards,
    Lucky_Turntable,
    Settle_Gold_Coin_Chest,
    Settle_Diamond_Chest,
    Settle_Lucky_Turntable,
    Unlock_Scene_Theme,
    Settle_Skin,
    Skin_Store,
    Level_Progress_Reward,
    Login_Reward,
    Push_Reward,
    Challenge_Level,
    Activites,
    Monopoly,
    GoldUI,
    PlayDice,
    CatBuild,
};

// The same for interstitials.
enum class InterstitialADScene {
    StartUI_Return_Home,
    Stop_Return_Settle,
    Death_Return_Settle,
    Game_Success_Return_Settle,
};

std::string PlacementName(RewardADScene scene);
std::string PlacementName(InterstitialADScene scene);

}  // namespace qv
