/*
 * Checks which cats and boards ListRoles offers and in what order. Each test writes rows, counters
 * and dates straight into the fixture's data and then asks for the list.
 */
#include "features/unlocking/RoleListing.h"
#include "support/StateFixture.h"

namespace qv {
namespace {

using RoleListing = StateFixture;
using enum RoleUnlockType;

TEST_F(RoleListing, ShowsALockedCatOnlyWhenItCanBeHad) {
    struct Case {
        RoleUnlockType type;
        bool isListed;
        int progress = 0;
        int board = 0;
        const char* firstDay = "-1";
    };
    // Counted from this day, 2027_3_2 is 14 days back and 2027_3_1 is 15, so the cases sit on
    // either side of the limit.
    Clock::Set(*DateTime::From({2027, 3, 16, 9, 0, 0}));
    // Monopoly is listed with a board of 1 or after 15 days, while PlayDice needs both. GameNumber
    // turns at a progress of 5.
    const Case cases[] = {
        {Gold, true},
        {Advertising, true},
        {Reward, false},
        {Login, false},
        {LuckySpin, false},
        {GameNumber, false, 4},
        {GameNumber, true, 5},
        {Monopoly, false},
        {Monopoly, true, 0, 1},
        {Monopoly, false, 0, 0, "2027_3_2"},
        {Monopoly, true, 0, 0, "2027_3_1"},
        {PlayDice, false, 0, 0, "2027_3_1"},
        {PlayDice, false, 0, 1, "2027_3_2"},
        {PlayDice, true, 0, 1, "2027_3_1"},
    };
    for (const Case& c : cases) {
        data.Roles = {{.Name = "2", .UnlockType = c.type}};
        data.SetRoleProgressSum("2", c.progress);
        data.MonopolyPlayDiceNumber = c.board;
        (c.type == PlayDice ? data.SievePlayDiceNumberTime : data.SieveNumberTime) = c.firstDay;
        EXPECT_EQ(!ListRoles(RoleKind::Cat).empty(), c.isListed) << "case " << &c - cases;
    }
}

TEST_F(RoleListing, SortsByNumberAndGivesAwayWhatIsFree) {
    data.Vehicles = {{.Name = "10", .UnlockType = Reward}, {.Name = "9", .UnlockType = None}};
    data.SetVehicleUnlock("10", 1);
    // Sorted as text, "10" would come before "9". It is a Reward, listed here because it is
    // already unlocked.
    EXPECT_EQ(ListRoles(RoleKind::Board), (RoleList{&data.Vehicles[1], &data.Vehicles[0]}));
    // Listing alone unlocks the free board, and leaves the cat of the same name locked.
    EXPECT_EQ(data.GetVehicleUnlock("9"), 1);
    EXPECT_EQ(data.GetRoleUnlock("9"), 0);
}

}  // namespace
}  // namespace qv
