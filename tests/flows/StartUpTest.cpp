/*
 * Checks what a launch stores, reports and loads, and what counts as leaving the game. Login days,
 * language and song are read back from the preferences, often after a relaunch with another clock
 * or device language. The tests that reach into the game's own objects run on HeadlessGame, the
 * others on Playtest. Reports are read through Events, so the order in which a test reads them
 * matters.
 */
#include <gmock/gmock.h>

#include "run/controller/BaseGameController.h"
#include "shell/startup/Launch.h"
#include "support/HeadlessGame.h"
#include "support/Playtest.h"

namespace qv {
namespace {

using testing::Contains;
using testing::IsEmpty;

constexpr const char* kGuideSong = "CoffinDanceMeme";

TEST(StartUp, AFreshInstallGoesStraightIntoTheGuideSong) {
    Playtest game;
    game.WaitForLevel();
    EXPECT_EQ(game.State()["scene"], "Quorvina1");
    EXPECT_EQ(game.State()["song"], kGuideSong);
    EXPECT_EQ(game.Pref("KEY_LOGIN_FIRST_DAY"), "2027/03/01");
    const ReportedEvent entry = game.Events("Level_In").at(0);
    EXPECT_EQ(entry["InType"], "guide");
    EXPECT_EQ(entry["LastName"], "New");
}

TEST(StartUp, TheLoadingScreenReportsEachTimeItHides) {
    Playtest game;
    game.WaitForLevel();
    std::vector<std::string> loads;
    for (const ReportedEvent& event : game.Events("Loading")) loads.push_back(event["Ctype"].Text());
    EXPECT_THAT(loads, testing::ElementsAre("LevelIn", "Login", "LevelIn"));
}

// Only on the install day does leaving tell the last page a new player saw.
bool IsInstallDay(Playtest& game) {
    // The focus is not given back, so a caller must have finished with this launch.
    game.Do("focus off");
    for (const ReportedEvent& event : game.Events()) {
        if (event.service == "user" && !event["NewLastPage"].IsNull()) return true;
    }
    return false;
}

TEST(StartUp, LaunchesAreCountedByCalendarDay) {
    // The rows are successive launches of one install, so their order matters. A day counts only
    // when it is later than the stored one: 2027-12-31 after 2028-01-01 leaves the stored day and
    // the 3 login days alone, and 2028-01-02 then makes 4. A clock set before the install day, as
    // on 2027-12-29, passes for the install day again.
    const struct {
        const char* clock;
        bool firstOfItsDay;
        const char* storedDay;
        int loginDays;
        bool installDay;
    } launches[] = {
        {"2027-12-30T23:58:00", true, "2027/12/30", 1, true},   {"2027-12-30T23:59:00", false, "2027/12/30", 1, true},
        {"2027-12-31T00:01:00", true, "2027/12/31", 2, false},  {"2028-01-01T00:00:01", true, "2028/01/01", 3, false},
        {"2027-12-31T12:00:00", false, "2028/01/01", 3, false}, {"2027-12-29T12:00:00", false, "2028/01/01", 3, true},
        {"2028-01-01T12:00:00", false, "2028/01/01", 3, false}, {"2028-01-02T08:00:00", true, "2028/01/02", 4, false},
    };
    Playtest game({.clock = launches[0].clock});
    int count = 0;
    for (const auto& [clock, firstOfItsDay, storedDay, loginDays, installDay] : launches) {
        SCOPED_TRACE(clock);
        // The constructor has already made the first launch, so the first row must not relaunch.
        // After the increment, count is the number of launches so far, which KEY_LOGIN_TIME has to
        // match.
        if (count++ > 0) game.Relaunch({.clock = clock});
        game.Wait(0.2);
        const ReportedEvent login = game.Events("Login").at(0);
        EXPECT_EQ(login["Isfirstlogin"], firstOfItsDay);
        EXPECT_EQ(login["LoginDay"], loginDays);
        EXPECT_EQ(game.Pref("KEY_LOGIN_TIME"), count);
        EXPECT_EQ(game.Pref("KEY_LOGIN_DAY_FIRST_TIME"), storedDay);
        EXPECT_EQ(game.Pref("KEY_LOGIN_FIRST_DAY"), "2027/12/30");
        EXPECT_EQ(IsInstallDay(game), installDay);
    }
}

TEST(StartUp, StoredNonsenseCountsAsAbsent) {
    // Each value fails in its own way: a word for a date, a date with month 13, a language number
    // out of range and a song that does not exist. The dates must fall back to the current day,
    // the language to 0 and the song to the guide song.
    Playtest game(GameSetup::PastGuide()
                      .With("KEY_LOGIN_TIME", 4)
                      .With("KEY_LOGIN_FIRST_DAY", "yesterday")
                      .With("KEY_LOGIN_DAY_FIRST_TIME", "2027/13/45")
                      .With("LanguageTypeData_", 17)
                      .With("PlayerPlayMusicID_", "Withdrawn"));
    game.WaitForLevel();
    EXPECT_EQ(game.Pref("KEY_LOGIN_FIRST_DAY"), "2027/03/01");
    EXPECT_EQ(game.Pref("KEY_LOGIN_DAY_FIRST_TIME"), "2027/03/01");
    EXPECT_EQ(game.Pref("LanguageTypeData_"), 0);
    EXPECT_EQ(game.State()["song"], kGuideSong);
}

// A Russian device writes its own dates with dots, but the stored ones keep their slashes.
TEST(StartUp, TheDetectedLanguageStaysAcrossLaunches) {
    Playtest game({.language = "ru"});
    game.Wait(0.2);
    // The device now asks for English, so the Russian text below can only come from the language
    // stored at the first launch.
    game.Relaunch({.language = "en"});
    game.WaitFor("LoadingUIPanel");
    EXPECT_THAT(game.Texts("LoadingUIPanel"), Contains("Загрузка......"));
    EXPECT_EQ(game.Pref("LanguageTypeData_"), 1);
    EXPECT_EQ(game.Pref("KEY_LOGIN_FIRST_DAY"), "2027/03/01");
    EXPECT_EQ(game.Pref("KEY_LOGIN_DAY_FIRST_TIME"), "2027/03/01");
}

TEST(StartUp, AReturningPlayerGetsTheLastOrdinarySongAndEachSceneInTurn) {
    // The two stored songs differ, to show that NextOrdinaryMusic_ wins over the song played last.
    HeadlessGame game(
        GameSetup::PastGuide().With("PlayerPlayMusicID_", "FishboneRag").With("NextOrdinaryMusic_", "SunbeamNap"));
    game.WaitForLevel();
    EXPECT_EQ(game.State()["song"], "SunbeamNap");
    EXPECT_EQ(game.Events("Level_In").at(0)["InType"], "login");

    std::string round;
    for (int level = 0; level < 3; ++level) {
        BaseGameController::theCtrl->GoNextLevel();
        game.Wait(0.1);
        game.WaitForLevel();
        round += game.State()["scene"].Text().back();
    }
    // The last characters of three scene names in a row must read 132, 321 or 213. These are the
    // three-character pieces of this string, so the cycle 1, 3, 2 passes from whichever scene it
    // starts.
    EXPECT_THAT("13213", testing::HasSubstr(round));
}

TEST(Leaving, DuringStartUpIsNoQuitOfALevel) {
    Playtest game;
    game.Wait(0.01);
    game.Do("focus off");
    std::vector<std::string> names;
    for (const ReportedEvent& event : game.Events()) {
        names.push_back(event.name);
        if (event.name != "Leave_Game") continue;
        EXPECT_EQ(event["Leave_Page"], "Loginloading");
        EXPECT_EQ(event["IsFirstLeave"], true);
    }
    // The loop above checks nothing if no leave was reported, so the name has to be found as well.
    EXPECT_THAT(names, Contains("Leave_Game"));
    EXPECT_THAT(names, testing::Not(Contains("Level_Quit")));
}

TEST(Leaving, AnAdvertisementsPauseIsNotLeavingAndCountsAsPlayTime) {
    GameSetup setup = GameSetup::PastGuide();
    setup.ads = "none";  // Or an app-open advertisement would greet each return.
    HeadlessGame game(setup);
    game.WaitForLevel();
    game.Do("focus off");
    game.Do("focus on");
    // Takes the reports so far out of the way, or the leave made by the focus change above would
    // spoil the IsEmpty check below.
    game.Events();

    game.Wait(2);
    Vantelo::Kv::Launch::Instance->InAD = true;
    game.Do("focus off");
    game.Wait(3.5);
    game.Do("focus on");
    EXPECT_THAT(game.Events("Leave_Game"), IsEmpty());

    game.Do("focus off");
    const ReportedEvent leave = game.Events("Leave_Game").at(0);
    // The 2 seconds of play and the 3.5 under the advertisement make 5.5, reported as 5. Without
    // the pause it would be 2.
    EXPECT_EQ(leave["Duration"], 5);
    EXPECT_EQ(leave["Leave_Page"], "Start");
    EXPECT_EQ(leave["IsFirstLeave"], false);
}

}  // namespace
}  // namespace qv
