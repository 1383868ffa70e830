/*
 * Taps through the furniture and seat sheets of the cat house as a player would, buying with gold,
 * with videos and for free. Each test starts from a chosen amount of gold and stored values, and
 * then checks what is shown, which events were reported and what was stored. The steps build on
 * each other within a test, since every purchase changes the gold and the lists that the next tap
 * finds.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/scene/Scenes.h"
#include "support/HeadlessGame.h"
#include "support/HouseFixture.h"

namespace qv {
namespace {

// Counts only sources playing on a node named goBuild, so music and other sounds do not disturb
// the number.
int HammersHeard() {
    const auto sources = Scenes::World().GetAllInTree<AudioSource>();
    return std::ranges::count_if(
        sources, [](const AudioSource* source) { return source->IsPlaying() && source->node().name == "goBuild"; });
}

class FirstPiece : public testing::TestWithParam<bool> {};

TEST_P(FirstPiece, IsBuiltOnceAndMakesRoomForMore) {
    const bool muted = GetParam();
    // The 200 gold pays for option 2 exactly, which is why the balance ends at 0. Option 1 costs
    // nothing.
    HeadlessGame game(Householder(200).With("SetVoice_", muted ? 1 : 0));
    EnterHouse(game);
    TapAndSettle(game, "floor1/sofa");
    game.Tap("option1/headButton");
    // This is in the middle of the building: the sheet has closed and the hammer is heard, but the
    // next slot has not appeared yet.
    game.Wait(0.3);
    EXPECT_EQ(HammersHeard(), muted ? 0 : 1);
    EXPECT_FALSE(game.IsShown("goDown/option1"));
    EXPECT_FALSE(game.IsShown("floor1/tower"));
    game.Wait(1);
    EXPECT_TRUE(game.IsShown("floor1/tower"));
    EXPECT_FALSE(game.IsShown("floor1/plant"));
    EXPECT_EQ(game.Events("Funish_End").size(), 1);

    for (const char* path : {"floor1/sofa", "option1/freeButton"}) TapAndSettle(game, path);
    // Events returns what was reported since the last call. Going back to the free option that is
    // already built reports nothing new.
    EXPECT_TRUE(game.Events("Funish_End").empty());
    TapAndSettle(game, "option2/goldButton");
    EXPECT_EQ(game.Events("Funish_End").size(), 1);
    EXPECT_FALSE(game.IsShown("option1/goSelect"));
    EXPECT_EQ(game.Pref("SelectedFurnitureType_1_sofa_"), 2);
    // This counts furnished slots and not options, so a second sofa leaves it at 1.
    EXPECT_EQ(game.Pref("FurnitureUnLock_1_"), 1);
    EXPECT_EQ(game.Pref("PlayerGold"), 0);
}

INSTANTIATE_TEST_SUITE_P(HouseFurniture, FirstPiece, testing::Bool(),
                         [](const auto& muted) { return muted.param ? "Muted" : "Aloud"; });

TEST(HouseSheets, GrantNothingWithoutTheGoldOrAVideo) {
    struct Offer {
        const char *place, *goldButton, *videoPlace, *videoButton;
    };
    // One gold short of the price of option 2.
    HeadlessGame game(Householder(199));
    EnterHouse(game);
    game.Do("ads none");
    // Each offer is first tried with too little gold, then a neighbouring one with a video when
    // none can be had. Both must end in a tip.
    for (const Offer& offer : {Offer{"floor1/sofa", "option2/goldButton", "floor1/sofa", "option3/adButton"},
                               Offer{"floor1/seat2", "roleGoldButton", "floor1/seat3", "goRoleListLock/adButton"},
                               Offer{"floor1/seat1", "cat#2/goldButton", "floor1/seat1", "cat#3/adButton"}}) {
        for (const char* path : {offer.place, offer.goldButton}) TapAndSettle(game, path);
        EXPECT_TRUE(game.IsShown("goGoldTips")) << offer.goldButton;
        // The gold panel has to be closed before the next place can be tapped.
        game.TapWhenReady("GoldUIPanel/closeButton");
        for (const char* path : {offer.videoPlace, offer.videoButton}) TapAndSettle(game, path);
        EXPECT_TRUE(game.IsShown("goAdTips")) << offer.videoButton;
    }
    EXPECT_EQ(game.Pref("PlayerGold"), 199);
    // Tapping option 2 marks it as seen even though it was not bought.
    EXPECT_EQ(game.Pref("FurnitureTypeUnLock_2_1_sofa_"), 1) << "looked at";
    for (const char* key : {"AdUnlockFurnitureType_1_sofa_", "CatsUnlockType_1_2_", "CatsAdNumber_1_3_", "RoleUnlock_2",
                            "RoleUnlock_3"}) {
        // The keys must not exist at all; a stored 0 would fail too.
        EXPECT_TRUE(game.Pref(key).IsNull()) << key;
    }
}

TEST(HouseSeats, OpenAfterTheirVideosAndTakeCatsWonOnTheSpot) {
    HeadlessGame game(Householder(800));
    EnterHouse(game);
    for (const char* path : {"floor1/seat3", "goRoleListLock/adButton"}) TapAndSettle(game, path);
    EXPECT_EQ(game.Text("goRoleListLock/adButton"), "1/2");
    // The seat is still one video short, so its list cannot be used. Try hands back the refusal,
    // where a plain tap would be expected to work.
    EXPECT_FALSE(game.Try("tap goRoleList/cat/selectButton")["ok"].Bool());
    // Drops the events so far, so that the one counted below belongs to this seat.
    game.Events();
    TapAndSettle(game, "goRoleListLock/adButton");
    EXPECT_EQ(game.Events("Seat_Unlock").size(), 1);

    // The number after cat# is a place in the list, not the cat's name. Cat 3 is won at the third
    // place and sits down in seat 3. In the list of seat 1 it has moved up to the second place,
    // which leaves cat 2 at the third.
    for (const char* path : {"cat#3/adButton", "floor1/seat1"}) TapAndSettle(game, path);
    EXPECT_EQ(game.Pref("CatsSelectedType_1_3_"), "3");
    EXPECT_EQ(game.Text("cat#2/goUse"), "01") << "owned cats come first";
    TapAndSettle(game, "cat#3/goldButton");
    EXPECT_EQ(game.Pref("CatsSelectedType_1_1_"), "2");
    EXPECT_EQ(game.Pref("PlayerGold"), 0);

    // Choosing a cat that sits elsewhere swaps the two residents: cat 3 comes to seat 1 and cat 2
    // goes to seat 3.
    TapAndSettle(game, "cat#2/catButton");
    EXPECT_EQ(game.Pref("CatsSelectedType_1_1_"), "3");
    EXPECT_EQ(game.Pref("CatsSelectedType_1_3_"), "2");
}

TEST(HouseSeats, OpenTheListAtTheirResidentAndLetAStrangerBeReplaced) {
    // Seat 2 holds a cat named 99, which is not among those unlocked here. The seat must still
    // open and accept another.
    GameSetup setup = Householder().With("CatsUnlockType_1_2_", 1).With("CatsSelectedType_1_2_", "99");
    for (int cat = 2; cat <= 14; ++cat) setup = setup.With("RoleUnlock_" + std::to_string(cat), 1);
    HeadlessGame game(setup.With("CatsSelectedType_1_1_", "10"));
    EnterHouse(game);
    TapAndSettle(game, "floor1/seat1");
    // The mark is visible without any scrolling by the test, so the list has opened at cat 10.
    EXPECT_TRUE(game.IsShown("goRoleList/goSelect"));

    for (const char* path : {"floor1/seat2", "cat/selectButton"}) TapAndSettle(game, path);
    EXPECT_EQ(game.Pref("CatsSelectedType_1_2_"), "1");
}

}  // namespace
}  // namespace qv
