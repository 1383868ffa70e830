#pragma once

#include <string>
#include <vector>

#include "shell/records/Rewards.h"
#include "shell/records/RoleAssets.h"

namespace qv {

// The lists and settings that the launch scene gives to `GameCacheData`. Their values are in content/lists.
struct GameLists {
    std::vector<RoleAssets> Roles;     // The cats, in shop order.
    std::vector<RoleAssets> Vehicles;  // The boards, in shop order.
    std::vector<RoleAssets> patchRole, patchTail;
    std::vector<RewardData> dailyRewards;  // The card flip.
    std::vector<LoginBonus> landRewards;   // The weeks of the login calendar.
    std::vector<PushDatas> pushDatas;      // The offers.
    std::vector<ChallengeLevelDatas> challengeLevelDatas;
    std::vector<PlayDiceDatas> playDiceDatas;
    std::vector<AtuoUIPanel> atuoUIPanel;  // The order of the automatic home pop-ups.
    std::vector<GoLuckyDrawData> goLuckyDrawRewards;

    std::string onTrialName;                         // The cat that is offered on trial,
    float onTrialTime = 0;                           // and for how many minutes.
    std::string GuideMusicName = "CoffinDanceMeme";  // The tutorial's song, and the one to fall back on.

    // Seconds of the moves at the end of a level.
    float endCameraTime = 1.5f;
    float finishMoveXTime = 1;
    float finishOverTime = 1;

    // The progress at which each star, and then each crown, lights up.
    std::vector<float> starCrownPercentage{0.3f, 0.65f, 1.0f, 1.333f, 1.666f, 2.0f};

    // Fills all this from the built-in lists. A faulty one stops the game.
    void ReadLists();
};

}  // namespace qv
