/*
 * Opens the cat house in a headless game and checks its floors against the stars, the stored state
 * and the building table. Some tests read what is on screen, while others walk the live panel and
 * the cached table side by side to show that everything in it can be reached. House() and Bar() go
 * through the running UI root, so a game must exist and the house must be entered before a floor
 * is asked for.
 */
#include <gtest/gtest.h>

#include "features/house/BuildItem.h"
#include "features/house/BuildLoading.h"
#include "features/house/CatHouseBuildingUIPanel.h"
#include "features/house/CatHouseFloor.h"
#include "platform/widgets/Image.h"
#include "shell/state/GameCacheData.h"
#include "support/HeadlessGame.h"
#include "support/HouseFixture.h"
#include "ui/root/InternalUIRootUIPanel.h"

namespace qv {
namespace {

CatHouseBuildingUIPanel& House() { return *UIRoot().GetCatHouseBuildingUIPanel(); }
float Bar(int floor) { return House().GetCatHouseFloor(floor)->fallImage->fillAmount; }

TEST(HouseFloors, OpenOneAfterAnotherAsTheNewStarsAreCounted) {
    HeadlessGame game(Householder().With("BuildingFloor_2_", 0).With("BuildStarNumber_", 3));
    EnterHouse(game);
    EXPECT_EQ(House().content->AnchoredPosition().y, -810);
    game.Wait(0.5);
    // The bars start from the 3 stars counted last time and climb to the present 9. Floor 2 needs
    // 9 stars, floor 3 needs 18 and floor 4 needs 30. Half a second in, the first bar is moving
    // and the next still waits at 3 / 18.
    EXPECT_GT(Bar(2), 3 / 9.f);
    EXPECT_FLOAT_EQ(Bar(3), 3 / 18.f);
    EXPECT_TRUE(game.IsShown("floor2/goLock/lockText"));

    game.Wait(3);
    EXPECT_FALSE(game.IsShown("floor2/lockText"));
    EXPECT_FLOAT_EQ(Bar(3), 9 / 18.f);
    EXPECT_FLOAT_EQ(Bar(4), 9 / 30.f);
    EXPECT_EQ(game.Events("Floor_Unlock").size(), 1);

    TapAndSettle(game, "closeButton");
    EnterHouse(game);
    // The second visit has no new stars to count, so the list rests at another place and the bars
    // stand at their final values at once.
    EXPECT_EQ(House().content->AnchoredPosition().y, -160);
    EXPECT_FLOAT_EQ(Bar(4), 9 / 30.f);
    EXPECT_TRUE(game.Events("Seat_Unlock").empty()) << "a free seat is reported once";
}

TEST(HouseFloors, CanAllBeOpenedAndFullyFurnishedFromTheShippedTable) {
    HeadlessGame game(Householder());
    EnterHouse(game);
    const GameCacheData& cache = *GameCacheData::Instance;
    for (const CatHouseFloor* floor : House().allFloor) {
        EXPECT_EQ(cache.GetBuildingData("1", floor->floor)->unlockNumber.size(), floor->catsItem.size());
        // A song is reckoned at three stars, so a floor may not ask for more than all songs
        // together can give: with 20 songs, 60.
        EXPECT_LE(cache.GetCatHouseBuildingData(floor->floor)[0].floorUnlock, 3 * std::ssize(cache.allMusicInfoItmes));
        int placed = 0;
        for (const BuildItem* slot : floor->buildItems) {
            const cat_house_building* row = cache.GetBuildingData(slot->type, floor->floor);
            ASSERT_TRUE(row) << slot->type;
            // Slots are taken in order, and each may ask for no more pieces than come before it:
            // the first for 0, the second for at most 1. A higher number could block the floor for
            // good.
            EXPECT_LE(row->selectableConditions, placed++) << slot->type;
            EXPECT_EQ(row->icon.size(), row->unlockNumber.size()) << slot->type;
            for (const std::string& icon : row->icon) EXPECT_TRUE(House().GetBuildSprite(icon)) << icon;
        }
    }
    for (const RoleAssets& cat : cache.Roles) EXPECT_TRUE(House().GetResidentSprite(cat.Name)) << cat.Name;
}

TEST(HouseFloors, HideWhatTheTableLeavesOut) {
    HeadlessGame game(Householder().With("FurnitureUnLock_1_", 2));
    game.WaitForLevel();
    auto& table = GameCacheData::Instance->allCatHouseBuildingData;
    // The cached table is changed after it has loaded and before the house is entered, so the
    // house is built from the shortened one.
    std::erase_if(table, [](const auto& row) { return row.type == "tower" || row.floor == 3; });
    // Two entries for each row leave no third seat and no third option.
    for (auto& row : table) row.unlockNumber.resize(2);
    EnterHouse(game);
    EXPECT_TRUE(game.IsShown("floor1/plant"));
    EXPECT_FALSE(game.IsShown("floor1/tower"));
    EXPECT_FALSE(game.IsShown("floor1/seat3"));
    EXPECT_FALSE(House().GetCatHouseFloor(3)->IsOpen());
    TapAndSettle(game, "floor1/sofa");
    EXPECT_TRUE(game.IsShown("option2"));
    EXPECT_FALSE(game.IsShown("option3"));
}

TEST(HouseLoading, NeverRepeatsATip) {
    HeadlessGame game(Householder());
    game.WaitForLevel();
    std::string last;
    for (int i = 0; i < 20; ++i) {
        UIRoot().GetBuildLoading()->Show(false);
        const std::string tip = game.Text("buildLoadText");
        // exchange stores the new tip and returns the one before, so each tip is compared with its
        // predecessor.
        EXPECT_NE(std::exchange(last, tip), tip);
    }
}

}  // namespace
}  // namespace qv
