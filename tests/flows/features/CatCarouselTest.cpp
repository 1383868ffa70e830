/*
 * Swipes and taps through the row of cats and checks which one stands on the track, what it costs
 * and what remains after closing. A cat that is merely looked at replaces the avatar until the
 * panel closes; buying, using or borrowing one makes the choice last. Positions in the row count
 * from 0 and cat ids from 1, so position 2 is cat 3.
 */
#include <gtest/gtest.h>

#include "features/carousel/NewRoleUIPanel.h"
#include "features/carousel/RoleCarouselScrollView.h"
#include "platform/widgets/scrolling/Carousel.h"
#include "shell/state/GameCacheData.h"
#include "support/CatOnTrack.h"
#include "support/HeadlessGame.h"
#include "ui/root/InternalUIRootUIPanel.h"

namespace qv {
namespace {

void Open(GameDriver& game) {
    game.WaitForLevel();
    game.Do("open NewRoleUIPanel");
    game.Wait(1);
}

void Press(GameDriver& game, const std::string& button) {
    game.Tap("NewRoleUIPanel/" + button);
    game.Wait(1.5);
}

// From one point of the row to another; a tap if they are the same.
void Stroke(GameDriver& game, int fromX, int toX) {
    game.Do("down " + std::to_string(fromX) + " 220");
    // The drag goes through a middle point with pauses, so that the row follows it in steps. With
    // equal ends the finger never moves, which makes it a tap.
    for (const int x : {fromX, (fromX + toX) / 2, toX}) {
        game.Do("move " + std::to_string(x) + " 220");
        game.Wait(0.3);
    }
    game.Do("up");
    game.Wait(1);
}

// With a cat at rest in the middle, the next one stands at this point of the row.
void TapNextCat(GameDriver& game) { Stroke(game, 435, 435); }

RoleCarouselScrollView& Row() { return *UIRoot().GetNewRoleUIPanel()->scrollView; }

TEST(CatCarousel, SnapsToACatThatStandsInForTheAvatar) {
    HeadlessGame game(GameSetup::Undisturbed().With("RoleUnlockRedPoint_", 1));
    Open(game);
    EXPECT_TRUE(game.IsShown("goInUseButton"));
    Stroke(game, 450, 90);
    EXPECT_FLOAT_EQ(Row().scroller->Position(), 2);
    EXPECT_EQ(CatOnTrack(), "3");
    EXPECT_EQ(game.Text("adUnlockButton"), "Free");

    // Cat 3 was only looked at, so closing must put cat 1 back on the track, and the row must open
    // at cat 1 again.
    Press(game, "closeButton");
    EXPECT_EQ(CatOnTrack(), "1");
    EXPECT_EQ(game.Pref("RoleUnlockRedPoint_"), 0);
    Open(game);
    EXPECT_FLOAT_EQ(Row().scroller->Position(), 0);
    Press(game, "closeButton");
    // The run must still start after the avatar has been swapped and restored.
    game.StartRun();
}

TEST(CatCarousel, SellsForGoldAndForVideos) {
    GameSetup setup = GameSetup::Undisturbed().With("PlayerGold", 900);
    setup.ads = "none";
    HeadlessGame game(setup);
    Open(game);
    TapNextCat(game);
    // The price of 800 leaves 100 of the 900 gold.
    EXPECT_EQ(game.Text("goldUnlockButton"), "X800");
    Press(game, "goldUnlockButton");
    EXPECT_EQ(game.Pref("PlayerGold"), 100);
    EXPECT_EQ(CatOnTrack(), "2");
    EXPECT_TRUE(game.IsShown("goInUseButton"));

    TapNextCat(game);
    Press(game, "adUnlockButton");
    EXPECT_TRUE(game.IsShown("NewRoleUIPanel/goAdTap"));
    game.Do("ads ready");
    game.Wait(70);
    Press(game, "adUnlockButton");
    EXPECT_EQ(game.Pref("SetSelectedRole_id"), "3");

    // Goes back from cat 3 to cat 2, which is owned by now and so can be used without paying. It
    // must be the one left on the track.
    Row().SelectPrevCell();
    Press(game, "useButton");
    Press(game, "closeButton");
    EXPECT_EQ(CatOnTrack(), "2");
}

TEST(CatCarousel, LendsTheCatOnTrialAgainAndClearsItsNewBadge) {
    HeadlessGame game(GameSetup::Undisturbed().With("NewRoleOnTrialData_", 1));
    game.WaitForLevel();
    // Set before the panel opens, so that cat 2 is shown as the one on trial and as new. Borrowing
    // it selects it but must not store an unlock.
    GameCacheData::Instance->onTrialName = "2";
    GameCacheData::Instance->GetRoleInfoData("2")->roleType = RoleType::New;
    Open(game);
    EXPECT_TRUE(game.IsShown("NewRoleUIPanel/goNew"));
    TapNextCat(game);
    Press(game, "goTrial");
    EXPECT_EQ(game.Pref("SetSelectedRole_id"), "2");
    EXPECT_TRUE(game.Pref("RoleUnlock_2").IsNull());
    Row().SelectNextCell();
    EXPECT_FALSE(game.IsShown("NewRoleUIPanel/goNew"));
}

}  // namespace
}  // namespace qv
