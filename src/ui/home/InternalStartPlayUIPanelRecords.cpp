/*
 * Fills the home screen's labels, stars, scores and level bar from GameCacheData and from the song
 * fields the panel already holds. ShowText reads the records by musicPath and passes them to the
 * star and score methods, so musicPath and the names must be set before it runs. ShowDifficultyUI
 * writes to the theme's 3D texts instead.
 */
#include <fmt/core.h>

#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "run/view/New3DUi.h"
#include "run/view/ThemeController.h"
#include "shell/language/Utilitys.h"
#include "shell/state/GameCacheData.h"
#include "texts/songs.h"
#include "ui/home/InternalStartPlayUIPanel.h"
#include "ui/root/StarTiers.h"

namespace qv {

using Home = InternalStartPlayUIPanel;

void Home::ShowText() {
    const GameCacheData& cache = *GameCacheData::Instance;
    musicNameText->text = musicName;
    musicArtNameText->text = artMusicName;
    maxText->text = std::to_string(cache.GetMaxScore(musicPath));
    lvText->text = fmt::format("Lv.{0}", cache.PlayLevelNumber.Get());
    NormalStarShow(cache.GetNormalPatternStar(musicPath));
    EndlessStarShow(cache.GetEndlessPatternStar(musicPath));
    EndlessScoreShow(cache.GetEndlessPatternScore(musicPath));
}

void Home::ShowDifficultyUI() {
    static constexpr std::array kNames{Text::SongNormal, Text::SongHard, Text::SongExpert};
    const auto level = static_cast<std::size_t>(musicInfoItem->difficultyType);
    New3DUi& texts = *themeController->new3DUi;
    texts.Init();
    // A type beyond the three names still gets Init but no song data. A negative one becomes a
    // huge size_t in the cast and is caught here too.
    if (level >= kNames.size()) return;
    texts.ShowMusicData(musicName, Utilitys::GetInfoById(kNames[level]), difficulty[level]);
}

void Home::NormalStarShow(int value) {
    for (int i = 0; i < std::ssize(allNormalStar); ++i) allNormalStar[i]->SetActive(i < value);
}

void Home::EndlessStarShow(int value) { StarTiers::Show(allEndlessList, allEndlessStar, value); }

void Home::EndlessScoreShow(int value) {
    goScoreText->SetActive(value != 0);
    scoreText->text = std::to_string(value);
}

// The card flip comes at level 5, and then at every third.
void Home::LevelProgress() {
    const int level = GameCacheData::Instance->PlayLevelNumber;
    goLevelProgress->SetActive(level <= 5);
    goLevelProgress_2->SetActive(level > 5);
    if (level <= 5) {
        for (int k = 0; k < std::ssize(levelText); ++k) levelText[k]->text = std::to_string(k + 1);
        // Level 3 gives 0.6, and level 5 a full bar.
        progressImage->fillAmount = level * 0.2f;
    } else {
        // Level 7 gives 2 and level 8 gives 0. The labels count down from the next reward level:
        // 8, 7, 6 at level 7, and 11, 10, 9 at level 8, where the bar is empty again.
        const int sinceReward = (level - 5) % 3;
        for (int k = 0; k < std::ssize(levelText_2); ++k)
            levelText_2[k]->text = std::to_string(level + 3 - sinceReward - k);
        progressImage_2->fillAmount = sinceReward * 0.333f;
    }
}

}  // namespace qv
