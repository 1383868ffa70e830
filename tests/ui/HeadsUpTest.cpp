/*
 * Drives the heads-up display directly, without playing a run, and reads back what the screen
 * shows. The fixture waits for the level, and Hud gives the controller under test. Hearts,
 * markers, score, combo and skill icons are set through its methods; the click sound is tested
 * with real taps.
 */
#include <gmock/gmock.h>

#include "platform/audio/AudioSource.h"
#include "shell/state/GameCacheData.h"
#include "support/HeadlessGame.h"
#include "ui/hud/InternalUIController.h"
#include "ui/hud/ProgressScoreUIPanel.h"
#include "ui/root/InternalUIRootUIPanel.h"
#include "ui/sound/AudioUIPanel.h"

namespace qv {
namespace {

using testing::ElementsAre;

class HeadsUp : public testing::Test {
protected:
    HeadsUp() { game.WaitForLevel(); }

    InternalUIController& Hud() { return *UIRoot().GetInternalUIController(); }

    // Waits first, so that changes can settle, then asks for #1, #2 and so on. The count ends at
    // the first one that is not shown.
    int CountShown(const std::string& path) {
        game.Wait(0.7);
        int count = 0;
        while (game.IsShown(path + "#" + std::to_string(count + 1))) ++count;
        return count;
    }

    HeadlessGame game{GameSetup::Undisturbed()};
};

TEST_F(HeadsUp, ShowsOneHeartFewerThanThereAreAndCountsEachLoss) {
    Hud().HPInit(3, false);
    std::vector<int> lit{CountShown("goParentHp/fill")};
    // Three hearts light two icons, so the last heart has none. The second 0 checks that a further
    // call at zero changes nothing.
    for (const int left : {2, 1, 0, 0}) {
        Hud().SetPlayerHPUI(-1, left);
        lit.push_back(CountShown("goParentHp/fill"));
    }
    EXPECT_THAT(lit, ElementsAre(2, 1, 0, 0, 0));
    // Four calls but three events, one for each heart there was to lose.
    EXPECT_EQ(game.Events("Level_MIss").size(), 3);
    EXPECT_TRUE(Hud().isStay);

    Hud().SetPlayerHPUI(2, 2);
    EXPECT_EQ(CountShown("goParentHp/fill"), 1);
    EXPECT_EQ(Hud().energy, 2);
}

TEST_F(HeadsUp, MarkersFollowTheProgressAndChangeWithThePass) {
    Hud().StartShowHide(true);
    std::vector<int> lit;
    // Markers light at 0.3, 0.65 and 1. After the drop to 0.2 one marker goes out per call, which
    // is why that value comes three times.
    for (const float progress : {0.29f, 0.3f, 0.65f, 1.f, 0.2f, 0.2f, 0.2f}) {
        Hud().SetStarUI(progress);
        lit.push_back(CountShown("goParent/lit"));
    }
    EXPECT_THAT(lit, ElementsAre(0, 1, 2, 3, 2, 1, 0));
    Hud().progressScoreUIPanel->InitEndlessMode(2);
    EXPECT_EQ(CountShown("goParent/crown"), 3);
    EXPECT_EQ(CountShown("goParent/star"), 0);
}

TEST_F(HeadsUp, AResetScoreIsNotOverwrittenByItsLastCount) {
    Hud().StartShowHide(true);
    Hud().SetScoresUI(500, false);
    // The reset arrives 0.1 s after the count to 500 begins; the wait after it gives a leftover
    // count time to overwrite the 0.
    game.Wait(0.1);
    Hud().SetScoresUI(0, true);
    game.Wait(0.5);
    EXPECT_EQ(game.Text("ProgressScoreUIPanel/scoreText"), "0");
}

TEST_F(HeadsUp, ShowsAFlatJudgementAndReusesItsSkillIcons) {
    Hud().SetCombo(true, 11);
    EXPECT_THAT(game.Texts("comboAnimator/Perfect3"), ElementsAre("Perfect", "X11"));
    const Node* first = &Hud().GetSkillItem();
    // The first icon is still in use, so a second request must give another node. After 1.1 s the
    // first is free and is handed out again.
    EXPECT_NE(&Hud().GetSkillItem(), first);
    game.Wait(1.1);
    EXPECT_EQ(&Hud().GetSkillItem(), first);
}

TEST_F(HeadsUp, ButtonsClickOnlyWhileSoundIsOn) {
    const AudioSource& click = *UIRoot().GetAudioUIPanel()->buttonClickAudioSource;
    // 1 means muted and 0 means on. The silent tap comes first, as a click still playing from an
    // earlier tap would spoil the check.
    GameCacheData::Instance->SetVoice = 1;
    game.TapWhenReady("coinsButton");
    EXPECT_FALSE(click.IsPlaying());
    GameCacheData::Instance->SetVoice = 0;
    game.TapWhenReady("GoldUIPanel/closeButton");
    EXPECT_TRUE(click.IsPlaying());
}

}  // namespace
}  // namespace qv
