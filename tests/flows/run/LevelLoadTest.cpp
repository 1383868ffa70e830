/*
 * Checks how a launch gets past two obstacles: a level file that cannot be parsed, and an
 * advertisement that does not arrive. Both tests prepare saved preferences before the game starts
 * and then watch which song or screen appears.
 */
#include <gtest/gtest.h>

#include "support/Playtest.h"
#include "support/RunGame.h"

namespace qv {
namespace {

TEST(LevelLoad, TheRetryTakesTheLastLevelThatLoadedUnlessThatIsTheBrokenOne) {
    const std::string broken = ContentWithLevel::kSong;
    const ContentWithLevel content(broken, "{ not a level");
    // Each pair is the last loaded level and the song the retry should pick. Retrying the broken
    // song would fail again, so that case falls back to CoffinDanceMeme.
    const std::pair<std::string, std::string> cases[] = {
        {"MoonMilk", "MoonMilk"}, {"", "CoffinDanceMeme"}, {broken, "CoffinDanceMeme"}};
    for (const auto& [lastLoaded, expected] : cases) {
        SCOPED_TRACE(lastLoaded);
        GameSetup setup =
            GameSetup::Undisturbed().With("PlayerPlayMusicID_", broken).With("Last_Level_RUNTIME", lastLoaded);
        setup.content = content.ContentFolder();
        Playtest game(setup);
        game.TapWhenReady("failNode/retryButton");
        game.WaitForLevel();
        EXPECT_EQ(game.State()["song"], expected);
        EXPECT_EQ(game.Pref("Last_Level_RUNTIME"), expected);
    }
}

TEST(LevelLoad, ALaterLaunchWaitsFiveSecondsAtMostForAnAppOpenAdvertisement) {
    GameSetup setup = GameSetup::Undisturbed().With("KEY_LOGIN_TIME", 3);
    setup.ads = "none";
    Playtest game(setup);
    game.Wait(4.5);
    EXPECT_TRUE(game.OnScreen("LoadingUIPanel"));
    // The checks at 4.5 and 6 seconds bracket the five-second limit.
    game.Wait(1.5);
    EXPECT_FALSE(game.OnScreen("LoadingUIPanel"));

    game.Relaunch();
    game.Wait(3);
    EXPECT_FALSE(game.OnScreen("LoadingUIPanel"));
    EXPECT_EQ(game.Events("Ads_Splash").size(), 1);
}

}  // namespace
}  // namespace qv
