// What tools/fuzz has found, through the real game.
#include <gmock/gmock.h>

#include <climits>

#include "platform/core/Content.h"
#include "shell/tables/AssetUtility.h"
#include "support/ChangedContent.h"
#include "support/Playtest.h"

namespace qv {
namespace {

using testing::HasSubstr;

// A built file with the first place that says one thing saying another; with nothing to find, the whole file.
struct Damage {
    std::string address;
    // Empty when the whole file is to be replaced.
    std::string sound;
    std::string damaged;

    ChangedContent Apply() const {
        std::string text = *Content::Read(address);
        // If the text is not found, replace throws, so a case that no longer fits the built file
        // fails and does not pass with a sound one.
        return {address, sound.empty() ? damaged : text.replace(text.find(sound), sound.size(), damaged)};
    }
};

TEST(DamagedFiles, ATableThatCannotBePlayedWithGivesWayToTheBuiltInOne) {
    const std::string constants = AssetUtility::GetDateTablePath("bd_const");
    // The second case puts digits in front of the number already there: a 3 would become
    // 100000003. The third leaves a table with no constants in it.
    const Damage cases[] = {
        {AssetUtility::GetDateTablePath("datatable_level"), "CoffinDanceMeme", "Another"},
        {constants, R"("IntHP": )", R"("IntHP": 10000000)"},
        {constants, "", "{}"},
    };
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.damaged);
        // Declared before the game, so that the changed folder outlasts it.
        const ChangedContent content = damage.Apply();
        GameSetup setup = GameSetup::Undisturbed();
        setup.content = content.ContentFolder();
        Playtest game(setup);
        game.StartRun();
        game.Steer(4);
        // 5 is the built-in number of lives, and a combo shows that landings are really being hit.
        EXPECT_EQ(game.State()["hp"], 5);
        EXPECT_GT(game.State()["combo"].Int(), 0);
    }
}

TEST(DamagedFiles, AFileWithNoFallbackStopsTheGameByName) {
    // Some cases break a name or a path that other content relies on, some put a number out of
    // range, and others leave a list empty or with rows that have no fields.
    const Damage cases[] = {
        {"Lists/cats.json", R"("Name": "1")", R"("Name": "0")"},
        {"Lists/cats.json", "Cats/1", "Boards/1"},
        {"Lists/cats.json", R"("HP": 1)", R"("HP": 2147483647)"},
        {"Lists/boards.json", "Boards/1", "Boards/99"},
        {"Lists/boards.json", "", "[]"},
        {"Lists/calendar.json", "", "[]"},
        {"Lists/card_flip.json", "", "[{}, {}, {}]"},
        {"Lists/challenge.json", "", "[{}, {}]"},
        {"Lists/offers.json", "", "[{}, {}]"},
        {"Lists/wheel.json", "Gold", "GiftBox"},
        {"Fonts/Comfortaa-Bold.ttf", "", "no font"},
    };
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.address + " " + damage.damaged);
        const ChangedContent content = damage.Apply();
        const TemporaryFolder data;
        // The game runs as a process of its own, because it is expected to stop, and its exit
        // status and last words are what is checked.
        Process game({Process::Program("playtest"), "--data", data.path(), "--content", content.ContentFolder()});
        game.WriteLine("wait 1");
        game.WriteLine("profile 0.01");
        const Process::Result result = game.Finish();
        EXPECT_EQ(result.status, 1);
        // The message must name the damaged file, not just say that something failed.
        EXPECT_THAT(result.output, HasSubstr("the game has stopped: The game's file " + damage.address));
    }
}

TEST(DamagedFiles, ImpossibleStoredNumbersAreForgottenAndTheRestIsKept) {
    const std::map<std::string, PrefValue> impossible{
        {"KEY_LOGIN_TIME", INT_MAX}, {"PlayLevelNumber_", INT_MIN},
        {"PlayerDiamond", -1},       {"MusicStarCrownCount_SunbeamNap", 1'000'000'000},
        {"User_Delay_Time", 1e38f},  {"MusicSchedule_CoffinDanceMeme", -1e38f},
    };
    GameSetup setup = GameSetup::Undisturbed().With("PlayerGold", INT_MAX).With("MusicStarCrownCount_MoonMilk", 9);
    // insert leaves keys that are already set alone, so the two sound values above stay as they
    // are.
    setup.prefs.insert(impossible.begin(), impossible.end());
    Playtest game(setup);
    game.WaitForLevel();
    // All of these are gone after the start except KEY_LOGIN_TIME, which the launch itself writes
    // again, counting from 1.
    for (const auto& [key, value] : impossible) EXPECT_EQ(game.Pref(key).IsNull(), key != "KEY_LOGIN_TIME") << key;
    EXPECT_EQ(game.Pref("KEY_LOGIN_TIME"), 1);
    // The limits depend on the key: INT_MAX is a possible amount of gold, though not a possible
    // login count. In the same way 9 crowns are kept for one song and a billion are dropped for
    // another.
    EXPECT_EQ(game.Pref("PlayerGold"), INT_MAX);
    EXPECT_EQ(game.Pref("MusicStarCrownCount_MoonMilk"), 9);

    // Starting a run shows that the game can be played with what is left.
    game.StartRun();
    game.Steer(4);
    EXPECT_GT(game.State()["combo"].Int(), 0);
}

}  // namespace
}  // namespace qv
