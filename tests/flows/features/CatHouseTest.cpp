/*
 * Furnishes the cat house and seats cats by taps, with and without the guide that leads a new
 * visitor. The two FollowGuide helpers walk the guide's steps in order, from BuildingGuide_ 2 at
 * the sofa through 3 to 4 once a cat is seated. The other tests interrupt the guide, start it
 * late, cover it with a pop-up or leave before it begins.
 */
#include <gtest/gtest.h>

#include "support/HouseFixture.h"
#include "support/Playtest.h"

namespace qv {
namespace {

// The path must be on screen, since at(0) fails on an empty list. False thus means that something
// keeps taps away, not that the button is missing.
bool CanTap(GameDriver& game, const std::string& path) { return game.Shown(path).at(0)["tappable"].Bool(); }

void FollowGuideToSofa(GameDriver& game) {
    game.WaitUntil([&] { return game.IsShown("goGuideHand"); }, "the guide's hand");
    EXPECT_EQ(game.Pref("BuildingGuide_"), 2);
    // While the guide is at work, the player must not be able to leave the house.
    EXPECT_FALSE(CanTap(game, "CatHouseBuildingUIPanel/closeButton"));
    game.Tap("floor1/sofa");
    game.TapWhenReady("option1/freeButton");
    EXPECT_EQ(game.Pref("BuildingGuide_"), 3);
}

void FollowGuideToCat(GameDriver& game) {
    game.TapWhenReady("floor1/seat1");
    game.TapWhenReady("goRoleList/cat/selectButton");
    game.TapWhenReady("goGuideSixButton");
    EXPECT_EQ(game.Pref("BuildingGuide_"), 4);
}

TEST(CatHouse, IsFurnishedAndSettledByTapsAndKeptOverARelaunch) {
    Playtest game(GameSetup::Undisturbed().Mastered(3).With("PlayerGold", 1000));
    EnterHouse(game);
    FollowGuideToSofa(game);
    FollowGuideToCat(game);

    for (const char* path : {"floor1/picture", "option2/goldButton", "floor1/tower", "option3/adButton"}) {
        TapAndSettle(game, path);
    }
    // This option takes two videos, so the first one leaves it half paid and the same button has
    // to be tapped again.
    EXPECT_EQ(game.Text("option3/adButton"), "1/2");
    TapAndSettle(game, "option3/adButton");

    for (const char* path : {"floor1/seat2", "roleGoldButton", "cat/selectButton"}) TapAndSettle(game, path);
    EXPECT_EQ(game.Pref("CatsSelectedType_1_1_"), "0");
    EXPECT_EQ(game.Pref("CatsSelectedType_1_2_"), "1");

    // This choice has to be confirmed. With noButton the stored 1 must stay; yesButton then turns
    // it into 0, which is read after the relaunch to show that it was saved.
    for (const char* path : {"floor2/seat1", "cat/selectButton", "noButton"}) TapAndSettle(game, path);
    EXPECT_EQ(game.Pref("CatsSelectedType_1_2_"), "1");
    for (const char* path : {"cat/selectButton", "yesButton"}) TapAndSettle(game, path);

    game.Relaunch();
    EnterHouse(game);
    EXPECT_EQ(game.Pref("PlayerGold"), 500);
    EXPECT_EQ(game.Pref("FurnitureUnLock_1_"), 3);
    EXPECT_EQ(game.Pref("CatsSelectedType_1_2_"), "0");
    // Each piece of furniture was given a different option, so a mix-up between the slots would
    // show here.
    for (const auto& [slot, option] : {std::pair{"sofa", "option1"}, {"picture", "option2"}, {"tower", "option3"}}) {
        TapAndSettle(game, std::string("floor1/") + slot);
        EXPECT_TRUE(game.IsShown(std::string(option) + "/goSelect")) << slot;
    }
    TapAndSettle(game, "floor2/seat1");
    EXPECT_EQ(game.Text("goRoleList/cat/goUse"), "02");

    TapAndSettle(game, "closeButton");
    EXPECT_TRUE(CanTap(game, "InternalStartPlayUIPanel/playButton"));
}

// New stars would otherwise start the view at a floor from which the guide's target is out of reach.
TEST(CatHouse, ResumesAnInterruptedGuideOnTheFirstFloor) {
    Playtest game(GameSetup::Undisturbed().Mastered(3));
    EnterHouse(game);
    FollowGuideToSofa(game);
    game.Relaunch(GameSetup().Mastered(4));
    EnterHouse(game);
    FollowGuideToCat(game);
}

// Nothing leads from the guide's first two steps to the third but the first floor's opening.
TEST(CatHouse, TakesUpAnEarlyGuideOnceTheFirstFloorHasOpened) {
    Playtest game(GameSetup::Undisturbed().Mastered(1).With("BuildingGuide_", 1));
    EnterHouse(game);
    // Checked before the guide takes hold. FollowGuideToSofa then waits for its hand and expects
    // this same button to be blocked.
    EXPECT_TRUE(CanTap(game, "CatHouseBuildingUIPanel/closeButton"));
    FollowGuideToSofa(game);
}

TEST(CatHouse, ClearsAPopUpOutOfTheGuidesWay) {
    Playtest game(GameSetup::Undisturbed().Mastered(3));
    EnterHouse(game);
    // Opens a pop-up over the house. The guide's taps below can get through only if it has been
    // cleared away.
    game.Tap("coinsButton");
    FollowGuideToSofa(game);
}

TEST(CatHouse, HoldsNobodyUntilTheFirstFloorOpensBeforeTheirEyes) {
    for (const int songs : {0, 1}) {
        Playtest game(GameSetup::Undisturbed().Mastered(songs));
        EnterHouse(game);
        game.Tap("CatHouseBuildingUIPanel/closeButton");
        // Leaves time for a guide that starts late. With one song mastered the first floor would
        // open, but the player has already left, so no step may be stored and the start panel must
        // stay free.
        game.Wait(4);
        EXPECT_TRUE(CanTap(game, "InternalStartPlayUIPanel/playButton")) << songs;
        EXPECT_TRUE(game.Pref("BuildingGuide_").IsNull()) << songs;
    }
}

}  // namespace
}  // namespace qv
