/*
 * Runs the game against a local content server that is sound, lying, stopped or hanging, and
 * checks that the game starts in each case and reports what happened. The fixture publishes a
 * table of constants under the game's remote folder; a test then changes the server and calls
 * Launch, which points the game's settings at it and waits until the start has got through.
 * Anything the server should do wrong must therefore be set up before Launch. Results are read
 * from the constants in use, the reported states and the server's list of requests.
 */
#include <gmock/gmock.h>

#include "platform/core/Content.h"
#include "shell/assets/AAManager.h"
#include "shell/tables/AssetUtility.h"
#include "shell/tables/bd_const.h"
#include "support/ContentServer.h"
#include "support/HeadlessGame.h"
#include "support/Playtest.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Has to match the number in the published constants and differ from the built-in one, as it tells
// which table is in use.
constexpr int kRemoteGold = 777;

class WithAContentServer : public testing::Test {
protected:
    WithAContentServer() { server.Publish(folder, {{table, constants}}); }

    // Takes the setup by value, because its settings are replaced with those of the server.
    void Launch(GameSetup setup = {}) {
        setup.settings = server.Settings();
        game.emplace(setup);
        // The start counts as done when this value has been stored.
        PlayUntil([&] { return !game->Pref("LevelInDailyFirstTime_").IsNull(); });
    }

    void PlayUntil(const std::function<bool()>& holds) {
        // Each poll moves the game on a little before asking, as the condition depends on the
        // game's progress.
        PollUntil([&] {
            game->Wait(0.01);
            return holds();
        });
    }

    // In these tests a download that works reports 1 and then 2, and one that fails reports 1 and
    // then 3.
    std::vector<int> ReportedStates() {
        std::vector<int> states;
        for (const ReportedEvent& event : game->Events("Resource_Update")) states.push_back(event["State"].Int());
        return states;
    }

    const std::string folder = AAManager::RemotePath();
    const std::string table = AssetUtility::GetDateTablePath("bd_const");
    const std::string constants = R"({"IntHP": 3, "ReviveHP": 1, "GoldUINumber": 777})";
    ContentServer server;
    std::optional<HeadlessGame> game;
};

TEST_F(WithAContentServer, ANewerTableIsDownloadedAndReported) {
    Launch();
    EXPECT_EQ(bd_const::GoldUINumber, kRemoteGold);
    EXPECT_THAT(ReportedStates(), ElementsAre(1, 2));
}

TEST_F(WithAContentServer, IsForgottenOnceTheSettingsNoLongerNameIt) {
    GameSetup setup;
    setup.settings = server.Settings();
    Playtest player(setup);
    player.WaitForLevel();
    EXPECT_THAT(server.Requests(), testing::Contains(folder + '/' + table));
    player.Relaunch();
    player.WaitForLevel();
    // Requests returns those since the last call, so the empty list speaks for the second launch
    // alone.
    EXPECT_THAT(server.Requests(), IsEmpty());
    EXPECT_THAT(player.Events("Resource_Update"), IsEmpty());
}

TEST_F(WithAContentServer, TheDebugSwitchPicksTheTestFolder) {
    // The production folder is left empty, so the number can only have come from the test folder.
    server.Publish("production", {});
    server.Publish("test", {{table, constants}});
    Launch(GameSetup().With(AAManager::DEBUG_KEY, 1));
    EXPECT_EQ(bd_const::GoldUINumber, kRemoteGold);
}

TEST_F(WithAContentServer, ALyingServersTableIsNotUsed) {
    // Put swaps the file but leaves the catalog as published, so the table no longer agrees with
    // its entry.
    server.Put(folder + '/' + table, R"({"GoldUINumber": 777})");
    Launch();
    EXPECT_NE(bd_const::GoldUINumber, kRemoteGold);
    EXPECT_THAT(ReportedStates(), ElementsAre(1, 3));
}

TEST_F(WithAContentServer, TheGameStartsWhenItIsDown) {
    server.Stop();
    Launch();
    // Without a catalog no download begins, so not even the first state is reported.
    EXPECT_THAT(ReportedStates(), IsEmpty());
}

TEST_F(WithAContentServer, TheGameStartsWhenItHangsOnTheCatalog) {
    server.HangAt(folder + "/catalog.sha256");
    Launch();
    // The catalog's hash is asked for first, and nothing else follows once that request hangs.
    EXPECT_THAT(server.Requests(), ElementsAre(folder + "/catalog.sha256"));
}

TEST_F(WithAContentServer, TheGameStartsWhenItHangsOnATable) {
    server.HangAt(folder + '/' + table);
    Launch();
    EXPECT_THAT(ReportedStates(), ElementsAre(1, 3));
}

TEST_F(WithAContentServer, TheGameStartsWithTheBuiltInLevelWhenItHangsOnTheFirst) {
    const std::string level = AssetUtility::GetLevelMapPath("MoonMilk");
    // The added line break changes the file's contents but not the level, which gives the game a
    // reason to download it.
    server.Publish(folder, {{level, Content::Read(level).value() + '\n'}});
    server.HangAt(folder + '/' + level);
    Launch(GameSetup::PastGuide().With("PlayerPlayMusicID_", "MoonMilk"));
    // Waits for either outcome, so a failure shows at once and not as a timeout.
    PlayUntil([&] { return game->IsShown("failNode") || game->Pref("Last_Level_RUNTIME") == "MoonMilk"; });
    EXPECT_FALSE(game->IsShown("failNode"));
    EXPECT_THAT(ReportedStates(), ElementsAre(1, 3));
}

TEST_F(WithAContentServer, TheGameStartsWithAnotherSongWhenItHangsOnOneThatIsNotBuiltIn) {
    const std::string songs = AssetUtility::GetDateTablePath("datatable_level");
    const std::string level = AssetUtility::GetLevelMapPath("Newest");
    std::string rows = Content::Read(songs).value();
    // The new row goes in right after the opening brace, with its own comma, so the rest of the
    // table stays valid.
    rows.insert(rows.find('{') + 1, R"("800": {"id": 800, "musicPath": "Newest"},)");
    server.Publish(folder, {{songs, rows}, {level, "a level"}});
    server.HangAt(folder + '/' + level);
    Launch(GameSetup::PastGuide().With("PlayerPlayMusicID_", "Newest"));
    PlayUntil([&] { return game->IsShown("failNode") || !game->Pref("Last_Level_RUNTIME").IsNull(); });
    // Newest has no built-in level to turn to, so another song is played.
    EXPECT_EQ(game->Pref("Last_Level_RUNTIME"), "CoffinDanceMeme");
    EXPECT_THAT(server.Requests(), testing::Contains(folder + '/' + level));
}

TEST_F(WithAContentServer, ALevelThatFailsToDownloadOffersARetryThatWorks) {
    const std::string level = AssetUtility::GetLevelMapPath("CoffinDanceMeme");
    server.Publish(folder, {{level, Content::Read(level).value() + '\n'}});
    // The catalog still names the level, so the game asks for it and gets a 404.
    server.Remove(folder + '/' + level);
    Launch();
    PlayUntil([&] { return game->IsShown("failNode"); });
    // The first report announces the download; the second carries the error.
    EXPECT_EQ(game->Events("Resource_Update").at(1)["ErrorCode"], 404);
    EXPECT_THAT(game->Texts("progressNode/progressText"), ElementsAre("0%"));
    // Nothing is put back on the server, so the level that starts after the retry does not come
    // from there.
    game->TapWhenReady("failNode/retryButton");
    game->WaitForLevel();
}

}  // namespace
}  // namespace qv
