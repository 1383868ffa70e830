#include <gmock/gmock.h>

#include <map>

#include "shell/state/GameCacheData.h"
#include "support/HeadlessGame.h"
#include "support/Playtest.h"
#include "ui/popups/AutoUIPanelController.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each pop-up, with the taps that take a player past it.
const std::map<std::string, std::vector<std::string>> kWaysOut{
    {"LoginRewardUIPanel", {"rewardButton"}},   {"DailyRewardUIPanel", {"rewardButton", "closeButton"}},
    {"NewRoleOnTrialUIPanel", {"closeButton"}}, {"RateUsUIPanel", {"notNowButton"}},
    {"GoLuckyDraw", {"closeButton"}},           {"ChallengeLevelUIPanel", {"closeButton"}},
    {"PushUIPanel", {"closeButton"}},
};

// Answers the pop-ups of one visit to the home screen, which must come one at a time, and names them in their order.
std::vector<std::string> AnswerPopUps(GameDriver& game) {
    std::vector<std::string> seen;
    game.WaitForLevel();
    while (seen.size() <= kWaysOut.size()) {
        game.Wait(3);
        std::vector<std::string> open = game.Screens();
        std::erase_if(open, [](const std::string& screen) { return !kWaysOut.contains(screen); });
        if (open.empty()) break;
        EXPECT_THAT(open, testing::SizeIs(1));
        seen.push_back(open.front());
        for (const std::string& button : kWaysOut.at(seen.back())) game.TapWhenReady(seen.back() + "/" + button);
    }
    return seen;
}

TEST(PopUpOrder, GivesEachItsTurnTwoToAVisit) {
    Playtest game(GameSetup::PastGuide().With("PlayLevelNumber_", 5).With("MaxScore_CoffinDanceMeme", 100));
    EXPECT_THAT(AnswerPopUps(game), ElementsAre("LoginRewardUIPanel", "DailyRewardUIPanel"));

    game.StartRun();
    for (const char* button : {"stopButton", "quitButton", "yesButton"}) game.TapWhenReady(button);
    EXPECT_THAT(AnswerPopUps(game), ElementsAre("NewRoleOnTrialUIPanel", "RateUsUIPanel"));

    game.Relaunch();
    EXPECT_THAT(AnswerPopUps(game), ElementsAre("PushUIPanel"));

    game.Relaunch({.clock = "2027-03-02T09:00:00"});
    EXPECT_THAT(AnswerPopUps(game), ElementsAre("LoginRewardUIPanel", "PushUIPanel"));
}

TEST(PopUpOrder, RotatesTheOffersFromLaunchToLaunch) {
    Playtest game(GameSetup::Undisturbed().Mastered(4).With("_PushAutoOrder_", "2_1_5_0"));
    for (const char* offer : {"ChallengeLevelUIPanel", "GoLuckyDraw", "PushUIPanel"}) {
        EXPECT_THAT(AnswerPopUps(game), ElementsAre(offer));
        game.Relaunch();
    }
    EXPECT_THAT(AnswerPopUps(game), IsEmpty());
}

// An offer that closes at level 3 brings up the prompt itself, while the queue still holds its own entry for it.
TEST(PopUpOrder, PassesOverAQueuedRatePromptThatWasShownMeanwhile) {
    HeadlessGame game(GameSetup::Undisturbed().With("PlayLevelNumber_", 3));
    game.WaitForLevel();
    GameCacheData& cache = *GameCacheData::Instance;
    cache.atuoUIPanel = {{AllAutoUIPanel::Push}, {AllAutoUIPanel::RateUIPanel}};
    cache.RateUsNumber = 0;
    Prefs::SetString("_PushAutoOrder_", "4_0");
    AutoUIPanelController::Instance.Init();
    EXPECT_THAT(AnswerPopUps(game), ElementsAre("PushUIPanel", "RateUsUIPanel"));
    EXPECT_THAT(game.Events("Rate_Us_Open"), testing::SizeIs(1));
}

}  // namespace
}  // namespace qv
