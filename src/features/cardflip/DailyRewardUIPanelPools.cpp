/*
 * Sorts the daily reward table into the pools that the card flip draws from. Which rows go in
 * depends on whether the player has had a first big win: before it the other cards hold gold
 * alone, and after it songs, cats and boards topped up with gold.
 */
#include <algorithm>

#include "features/cardflip/DailyRewardUIPanel.h"
#include "platform/core/Random.h"
#include "shell/state/GameCacheData.h"

namespace qv {

// Draws without putting back, so an entry is dealt once. The pool must not be empty. The entry is
// moved out first because erasing it invalidates its place.
static RewardData TakeAny(std::vector<RewardData>& pool) {
    const auto place = pool.begin() + Random::Int(0, static_cast<int>(pool.size()));
    RewardData taken = std::move(*place);
    pool.erase(place);
    return taken;
}

void DailyRewardUIPanel::RewradData() {
    using enum RweardType;
    const GameCacheData& cache = *GameCacheData::Instance;
    const bool hasWon = cache.FirstDailyReward != 0;
    goldMaxNumber = 0;
    goldRewardDataList.clear();
    musicRoleRewardData.clear();
    for (const RewardData& row : cache.dailyRewards) {
        const RweardType type = row.rweardType;
        if (type == Gold) {
            goldRewardDataList.push_back(row);
            goldMaxNumber = std::max(goldMaxNumber, row.goldNumber);
        }
        if (hasWon && (type == MusicItem || type == Role || type == Helmet)) musicRoleRewardData.push_back(row);
        if (!hasWon && type == Role) gameFirstDataList.push_back(row);
    }
    freeFirstDataList = goldRewardDataList;
    // With sums of 100, 200 and 3000 the free card draws from 100 and 200. If all sums are equal
    // this list ends up empty, and FirstRewradData uses the whole gold list.
    std::erase_if(freeFirstDataList, [this](const RewardData& row) { return row.goldNumber == goldMaxNumber; });

    // Eight cards draw from this pool after the first is turned, so with nine cards both sizes
    // suffice. Random::Pick leaves the gold list whole, so a sum can fill several places.
    const int poolSize = hasWon ? playNumber : playNumber - 1;
    while (std::ssize(musicRoleRewardData) < poolSize) musicRoleRewardData.push_back(Random::Pick(goldRewardDataList));
}

RewardData DailyRewardUIPanel::GameFirstRewradData() {
    return gameFirstDataList.empty() ? FirstRewradData() : TakeAny(gameFirstDataList);
}

RewardData DailyRewardUIPanel::FirstRewradData() const {
    return Random::Pick(freeFirstDataList.empty() ? goldRewardDataList : freeFirstDataList);
}

RewardData DailyRewardUIPanel::LastRewardData() { return TakeAny(musicRoleRewardData); }

}  // namespace qv
