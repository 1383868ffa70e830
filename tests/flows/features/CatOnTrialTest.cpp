/*
 * Follows the cat that is lent after the first song: the offer, the loan, its return and its end.
 * NewRoleOnTrialData_ runs from 0 before the offer to 1 once it is accepted and 2 when the trial
 * is over. The cat lent is number 12, and borrowing it selects it without unlocking it.
 */
#include <gtest/gtest.h>

#include "shell/state/GameCacheData.h"
#include "support/CatOnTrack.h"
#include "support/HeadlessGame.h"
#include "support/Ownership.h"
#include "support/Playtest.h"

namespace qv {
namespace {

GameSetup AfterFirstSong() {
    return GameSetup::Undisturbed().With("NewRoleOnTrialData_", 0).With("MaxScore_CoffinDanceMeme", 100);
}

void Accept(GameDriver& game) {
    // Closing the offer is what accepts it.
    game.TapWhenReady("NewRoleOnTrialUIPanel/closeButton");
    game.Wait(0.5);
}

TEST(CatOnTrial, IsLentUntilAnotherIsChosen) {
    GameSetup setup = AfterFirstSong();
    setup.options = {"--size", "540x1200"};  // Tall enough for all the shop's cards.
    HeadlessGame game(setup);
    game.WaitFor("NewRoleOnTrialUIPanel");
    game.Wait(1);
    EXPECT_EQ(game.Text("rolePercentText"), "Gold Bonus");
    EXPECT_EQ(game.Text("rolePercentTextTwo"), "+25%");
    Accept(game);
    EXPECT_EQ(CatOnTrack(), "12");
    EXPECT_EQ(game.Pref("NextTrialRole_"), "1");
    EXPECT_TRUE(game.Pref("RoleUnlock_12").IsNull());

    game.TapWhenReady("shopButton");
    game.Wait(1);
    // The lent cat is the seventh item in the shop. Choosing another cat gives it back, so its
    // item then asks for five videos again.
    EXPECT_TRUE(game.IsShown("RoleItem#7/goUse"));
    game.Tap("RoleItem#1/selectButton");
    EXPECT_EQ(game.Text("RoleItem#7/adButton"), "0/5");
}

TEST(CatOnTrial, IsOfferedOnceAndDoesNotExpire) {
    Playtest game(AfterFirstSong());
    Accept(game);
    // Later on the same day the trial must still be running, and the offer must not appear a
    // second time.
    game.Relaunch({.clock = "2027-03-01T18:00:00"});
    game.WaitForLevel();
    game.Wait(2);
    EXPECT_FALSE(game.OnScreen("NewRoleOnTrialUIPanel"));
    EXPECT_EQ(game.Pref("SetSelectedRole_id"), "12");
    EXPECT_EQ(game.Pref("NewRoleOnTrialData_"), 1);
}

TEST(CatOnTrial, PutsOnACatThatIsOwnedAlready) {
    HeadlessGame game(AfterFirstSong());
    game.WaitFor("NewRoleOnTrialUIPanel");
    // Done while the offer is already up, so that accepting it meets a cat that is owned by now.
    OwnEverything();
    Accept(game);
    EXPECT_EQ(CatOnTrack(), "12");
    EXPECT_EQ(game.Pref("RoleUnlock_12"), 1);
    EXPECT_EQ(game.Pref("NewRoleOnTrialData_"), 1);
}

TEST(CatOnTrial, OfNoLengthEndsAtOnce) {
    HeadlessGame game(AfterFirstSong());
    game.WaitFor("NewRoleOnTrialUIPanel");
    // Must be set before the offer is accepted. The trial then goes straight to 2 and reports its
    // end once.
    GameCacheData::Instance->onTrialTime = 0;
    Accept(game);
    EXPECT_EQ(game.Pref("NewRoleOnTrialData_"), 2);
    EXPECT_EQ(game.Events("Skin_End").size(), 1);
}

}  // namespace
}  // namespace qv
