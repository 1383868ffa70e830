/*
 * Drives the settings panel through taps and checks what the game shows and stores. One test
 * changes switches and language and looks for them again after a relaunch; the other counts taps
 * on two debug buttons. OpenSettings leads from a loaded level to the panel and pauses before the
 * first tap.
 */
#include <gtest/gtest.h>

#include "support/Playtest.h"

namespace qv {
namespace {

void OpenSettings(GameDriver& game) {
    game.WaitForLevel();
    game.TapWhenReady("InternalStartPlayUIPanel/setButton");
    game.Wait(0.6);
}

TEST(SettingsPanel, SwitchesAndLanguageApplyAtOnceAndSurviveARelaunch) {
    Playtest game(GameSetup::Undisturbed());
    OpenSettings(game);
    // postButton is tapped twice, so it ends as it began, while the other two end switched off.
    for (const char* name : {"voiceButton", "shockButton", "postButton", "postButton"}) game.Tap(name);
    game.Tap("languageDropdown");
    game.TapWhenReady("option#2");
    EXPECT_EQ(game.Text("SetUIPanel/title"), "Настройки");
    EXPECT_EQ(game.Text("InternalStartPlayUIPanel/musicButton"), "Песни");
    EXPECT_EQ(game.Events("Language_Change").size(), 1u);

    game.TapWhenReady("SetUIPanel/hideButton");
    game.StartRun();
    game.Steer(4);
    EXPECT_EQ(game.Do("haptics")["pulses"], 0);

    game.Relaunch(GameSetup::Undisturbed());
    OpenSettings(game);
    for (const char* look : {"voiceButton/off", "shockButton/off", "postButton/on"}) {
        EXPECT_TRUE(game.IsShown(look)) << look;
    }
    EXPECT_EQ(game.Text("languageDropdown"), "Русский");
    // Loading the stored language must not be reported as a change.
    EXPECT_TRUE(game.Events("Language_Change").empty());

    game.Tap("SetUIPanel/musicButton");
    game.WaitFor("MusicSettings");
}

TEST(SettingsPanel, TheDevelopersButtonsCountTapsWithinOneOpening) {
    Playtest game(GameSetup::Undisturbed());
    const auto tap = [&](const char* button, int times) {
        for (int i = 0; i < times; ++i) game.Tap(button);
    };
    OpenSettings(game);
    // Twice 19 taps make 38, yet nothing is stored, as closing the panel restarts the count; one
    // more makes 20 in this opening and sets the value.
    tap("aaDebugButton", 19);
    game.Tap("SetUIPanel/hideButton");
    OpenSettings(game);
    tap("aaDebugButton", 19);
    EXPECT_TRUE(game.Pref("RemoteCatalogDebug_").IsNull());
    tap("aaDebugButton", 1);
    EXPECT_EQ(game.Pref("RemoteCatalogDebug_"), 1);
    tap("aaDebugButton", 20);
    EXPECT_EQ(game.Pref("RemoteCatalogDebug_"), 0);

    tap("debugbutton", 29);
    EXPECT_FALSE(game.IsShown("AdDebugger"));
    tap("debugbutton", 1);
    EXPECT_TRUE(game.IsShown("AdDebugger"));
}

}  // namespace
}  // namespace qv
