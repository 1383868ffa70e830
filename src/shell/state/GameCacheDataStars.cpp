// Stars: a run's, a song's best, and the counts over the catalogue.
#include <algorithm>

#include "services/analytics/AnalyticsUtility.h"
#include "shell/state/GameCacheData.h"

namespace qv {

constexpr int kStarsOfASong = 3;

int GameCacheData::StarsForProgress(float progress) const {
    // With thresholds of 0.3, 0.65 and 1.0, a progress of 0.7 gives 2 stars, and exactly 1.0 gives
    // 3. The limit keeps the later thresholds, which belong to the crowns, out of the count.
    int stars = 0;
    while (stars < kStarsOfASong && progress >= GetStarCrownPercentage(stars)) ++stars;
    return stars;
}

void GameCacheData::SetMusicStarCrownCount(const std::string& id, int value) {
    // Holds only the stars gained over the song's best: 3 after a best of 1 gives 2. A run that is
    // no better gives 0 and stores nothing, so the best never falls.
    starCrownCount = std::max(value - GetMusicStarCrownCount(id), 0);
    if (starCrownCount == 0) return;
    Prefs::SetInt("MusicStarCrownCount_" + id, value);
    AnalyticsUtility::UserAdd_Stars(starCrownCount);
}

int GameCacheData::GetPlayMusicStarCount() { return GetMusicStarCrownCount(PlayerPlayMusicID()); }

int GameCacheData::GetSumStarNumber() const {
    int sum = 0;
    for (const datatable_level* song : allMusicInfoItmes) sum += GetMusicStarCrownCount(song->musicPath);
    return sum;
}

int GameCacheData::SongsWithStars(int least) const {
    return std::ranges::count_if(allMusicInfoItmes,
                                 [&](const auto* song) { return GetMusicStarCrownCount(song->musicPath) >= least; });
}

int GameCacheData::GetThreeStarNumber() const { return SongsWithStars(kStarsOfASong); }

// True once at least two songs have a star.
bool GameCacheData::GetStarData() const { return SongsWithStars(1) >= 2; }

// A song counts as completed as soon as its best score is not 0, whatever its stars.
int GameCacheData::CompleteLevelNumber() const {
    return std::ranges::count_if(allMusicInfoItmes,
                                 [&](const auto* song) { return GetMaxScore(song->musicPath) != 0; });
}

}  // namespace qv
