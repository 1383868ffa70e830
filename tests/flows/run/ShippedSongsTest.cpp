/*
 * Plays each level file in the content folder from start to finish: steered at several frame
 * rates, through endless mode, and by the developer switch that plays by itself. The expected
 * score is computed from the same level file, so a new song is covered without adding numbers
 * here. Hearts are read after the start and compared at the end, which shows that nothing was
 * missed.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/Content.h"
#include "run/level/MapData.h"
#include "shell/tables/AssetUtility.h"
#include "support/Playtest.h"

namespace qv {
namespace {

// Runs while GoogleTest registers the tests, so the content folder must be found before a fixture
// exists. The name "any" serves to get the folder. Directory order is unspecified, and sorting
// keeps the test order stable.
std::vector<std::string> ShippedSongs() {
    std::vector<std::string> songs;
    const auto folder = std::filesystem::path(Content::Path(AssetUtility::GetLevelMapPath("any"))).parent_path();
    for (const auto& file : std::filesystem::directory_iterator(folder)) songs.push_back(file.path().stem());
    std::ranges::sort(songs);
    return songs;
}

// Everything that can be judged, all of it Perfect.
int FullScore(const std::string& song) {
    int combo = 0;
    for (const ElementData& element : MapData::Parse(*Content::Read(AssetUtility::GetLevelMapPath(song))).elements) {
        const CubeType role = element.CubeType;
        if (role != CubeType::None && role != CubeType::Portal && role != CubeType::Finish) ++combo;
        combo += static_cast<int>(element.holdPointList.size());
    }
    // The nth Perfect in a row scores n, so the total is 1 + 2 + ... + combo. Three pads and a
    // judged hold with two points give a combo of 3 + 1 + 2 = 6 and a score of 21.
    return combo * (combo + 1) / 2;
}

class ShippedSong : public testing::TestWithParam<std::string> {
protected:
    GameSetup OnSong() const { return GameSetup::Undisturbed().With("PlayerPlayMusicID_", GetParam()); }
};

TEST_P(ShippedSong, CanBePlayedPerfectlyAtAnyFrameRate) {
    for (const int fps : {30, 60, 144}) {
        SCOPED_TRACE(fps);
        GameSetup setup = OnSong();
        setup.fps = fps;
        Playtest game(setup);
        game.StartRun();
        const int hearts = game.State()["hp"].Int();
        game.Steer(600);
        EXPECT_TRUE(game.OnScreen("SettlementUIPanel"));
        EXPECT_EQ(game.State()["hp"], hearts);
        EXPECT_EQ(game.State()["score"], FullScore(GetParam()));
    }
}

TEST_P(ShippedSong, EarnsNineInEndlessMode) {
    GameSetup setup = OnSong();
    for (const char* song : {"CoffinDanceMeme", "SunbeamNap", "MoonMilk"}) {
        setup.prefs[std::string("MusicStarCrownCount_") + song] = 3;
    }
    Playtest game(setup);
    game.WaitForLevel();
    game.Tap("InternalStartPlayUIPanel/tab1");
    game.StartRun();
    const int hearts = game.State()["hp"].Int();
    game.Steer(1000);
    EXPECT_EQ(game.State()["hp"], hearts);
    // The stars may be saved some time after the steering ends, so this waits for the value.
    game.WaitUntil([&] { return game.Pref("EndlessPatternStar_" + GetParam()) == 9; }, "nine stars");
}

TEST_P(ShippedSong, PlaysItselfWithTheDeveloperSwitch) {
    GameSetup setup = OnSong();
    setup.settings = R"({"developer": {"auto": true}})";
    Playtest game(setup);
    game.StartRun();
    const int hearts = game.State()["hp"].Int();
    while (game.State()["playing"] == true) game.Wait(5);
    EXPECT_TRUE(game.OnScreen("SettlementUIPanel"));
    EXPECT_EQ(game.State()["hp"], hearts);
}

// The song becomes part of the test name, so a level's file name may contain nothing but letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, ShippedSong, testing::ValuesIn(ShippedSongs()), [](const auto& song) { return song.param; });

}  // namespace
}  // namespace qv
