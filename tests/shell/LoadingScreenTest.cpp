/*
 * Checks two parts of loading: the scene switcher, run alone with empty registered scenes, and the
 * loading panel, run inside a loaded game. The panel is reached through its shared Instance; its
 * tests drive it directly and read the result from the screen or from the events it sends.
 */
#include <gmock/gmock.h>

#include "platform/scene/Scenes.h"
#include "shell/loading/LoadingUIPanel.h"
#include "shell/loading/SwitchSceneUtility.h"
#include "shell/state/GameCacheData.h"
#include "support/Frames.h"
#include "support/HeadlessGame.h"

namespace qv {
namespace {

using Vantelo::Kv::LoadingUIPanel;

TEST(SwitchSceneUtility, KeepsOneLevelSceneAndDropsRequestsDuringASwitch) {
    for (const char* name : {"Launch", "One", "Two"}) Scenes::Register(name, [](Node&) {});
    auto& switcher = Scenes::LoadNow("Launch").Add<SwitchSceneUtility>();
    std::vector<std::string> steps;
    const auto request = [&](const std::string& name) {
        switcher.SwitchTo(name, {switcher, [&](auto scene) { steps.push_back("start " + scene); }}, {},
                          {switcher, [&](auto) { steps.push_back("in " + Scenes::Active().name); }});
    };
    for (const char* name : {"One", "Two", "Two"}) {
        request(name);
        // Arrives while the first switch is running, so it is dropped and adds no "One" to the
        // steps. Two scenes remain each time: Launch and the current level.
        request("One");
        RunFrames(10);
        EXPECT_EQ(Scenes::World().Children().size(), 2u);
    }
    EXPECT_THAT(steps, testing::ElementsAre("start One", "in One", "start Two", "in Two", "start Two", "in Two"));
}

class LoadingScreen : public testing::Test {
protected:
    LoadingScreen() {
        game.WaitForLevel();
        game.Events();
    }

    HeadlessGame game;
    // Must stay below game: members are built in order, and this reads the Instance that the game
    // sets up.
    LoadingUIPanel& panel = *LoadingUIPanel::Instance;
};

TEST_F(LoadingScreen, ALaterLoadShowsTheTipsAndABarThatNeverMovesBack) {
    panel.Show(false);
    EXPECT_TRUE(game.IsShown("goTips"));
    EXPECT_FALSE(game.IsShown("goNormal"));
    // 0.3 after 0.5 leaves the text at 50%; a new Show() is what takes it back to 0%.
    for (const auto& [progress, text] : {std::pair{0.001f, "1%"}, {0.5f, "50%"}, {0.3f, "50%"}, {0.75f, "75%"}}) {
        panel.Progress(progress);
        EXPECT_EQ(game.Text("LoadingUIPanel/progressText"), text);
    }
    panel.Show(false);
    EXPECT_EQ(game.Text("LoadingUIPanel/progressText"), "0%");
}

TEST_F(LoadingScreen, TheRetryButtonRunsItsActionAndGoesAway) {
    int retries = 0;
    panel.Show(false);
    panel.ShowFailed({panel, [&] { ++retries; }});
    game.TapWhenReady("failNode/retryButton");
    EXPECT_EQ(retries, 1);
    EXPECT_FALSE(game.IsShown("failNode"));
}

TEST_F(LoadingScreen, ItsBannerWaitsForTheGuideSongsFirstStarAndRespectsTheOptOut) {
    GameCacheData& data = *GameCacheData::Instance;
    const auto banners = [&] {
        panel.Show(false);
        return game.Events("Ads_Banner").size();
    };
    EXPECT_EQ(banners(), 0u);
    // One star on the guide song is enough to let the banner through; each later step blocks it
    // for a different reason.
    data.SetMusicStarCrownCount(data.GuideMusicName, 1);
    EXPECT_EQ(banners(), 1u);
    panel.IsInitLoading = true;
    EXPECT_EQ(banners(), 0u);
    panel.IsInitLoading = false;
    data.AdDisableData = 1;
    EXPECT_EQ(banners(), 0u);
}

TEST_F(LoadingScreen, TheWaitForAnAdvertisementIsRoundedUpAndCapped) {
    // 2.2 seconds round up to 3, and 7 are cut to the cap of 5.
    for (const auto& [seconds, reported] : {std::pair{2.2, 3}, {7.0, 5}}) {
        panel.StartWaiting();
        game.Wait(seconds);
        panel.Waiting(false);
        EXPECT_EQ(game.Events("Loading").at(0)["duration"], reported);
    }
}

}  // namespace
}  // namespace qv
