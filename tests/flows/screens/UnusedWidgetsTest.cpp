/*
 * Opens three widgets by command over a loaded level and works them one after another in the same
 * game, closing each before the next opens: a list is dragged, a pager turned and a combo item
 * shown.
 */
#include <gtest/gtest.h>

#include "support/Playtest.h"

namespace qv {
namespace {

TEST(UnusedWidgetsTest, EachOpensOverALevelAndWorks) {
    Playtest game;
    game.WaitForLevel();

    game.Do("open UIListView");
    game.Wait(0.1);
    EXPECT_TRUE(game.OnScreen("UIListView"));
    const std::string firstSong = game.Text("UIListView/list");
    // The drag moves 500 up, from 800 to 300, so the list's text must change.
    for (const char* command : {"down 270 800", "wait 0.1", "move 270 300", "wait 0.5", "up"}) game.Do(command);
    EXPECT_NE(game.Text("UIListView/list"), firstSong);
    game.TapWhenReady("UIListView/closeButton");

    game.Do("open UIViewPager");
    game.TapWhenReady("UIViewPager/dot#3");
    game.Wait(1);
    EXPECT_TRUE(game.Text("UIViewPager/tip/text").starts_with("Reach the finish"));
    game.Tap("UIViewPager/closeButton");

    game.Do("open ComboUIPanel");
    game.Wait(0.5);
    EXPECT_TRUE(game.IsShown("ComboUIPanel/ComboItem"));
}

}  // namespace
}  // namespace qv
