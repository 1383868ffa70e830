#pragma once

#include <vector>

#include "shell/records/Rewards.h"
#include "shell/records/RoleAssets.h"

// What the screens count on in the lists of content/lists. Each throws `JsonError` with what is amiss.
namespace qv::ListChecks {

void Cats(const std::vector<RoleAssets>& cats);
void Boards(const std::vector<RoleAssets>& boards);
void CardFlip(const std::vector<RewardData>& cards);
void Calendar(const std::vector<LoginBonus>& weeks);
void Offers(const std::vector<PushDatas>& offers);
void Challenge(const std::vector<ChallengeLevelDatas>& tiers);
void Wheel(const std::vector<GoLuckyDrawData>& boxes);

}  // namespace qv::ListChecks
