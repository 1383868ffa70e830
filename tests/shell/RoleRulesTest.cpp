/*
 * Tries the rules for choosing, offering and giving out roles and vehicles on short hand-made
 * lists, so that each answer can be foreseen. Random choices go through Outcomes(), which gives
 * the set of names they produced; a test then changes progress or unlocks and asks again.
 */
#include "support/StateFixture.h"

namespace qv {
namespace {

using Names = std::set<std::string>;
using enum RoleUnlockType;

class RoleRules : public StateFixture {
protected:
    RoleRules() {
        // "late" stands before "early" but has the higher SettlementId, so list position cannot
        // pass for order. "ads" needs three videos and stays out of the offers below. "card" names
        // both a role and a vehicle.
        data.Roles = {Record("1", None),
                      Record("ad", Advertising),
                      Record("ads", Advertising, 3),
                      Record("late", GameNumber, 1, 2),
                      Record("early", GameNumber, 1, 1),
                      Record("card", Reward),
                      Record("other card", Reward)};
        data.Vehicles = {Record("1", None), Record("ad board", Advertising), Record("card", Reward)};
    }

    static RoleAssets Record(std::string name, RoleUnlockType type, int videos = 1, int order = 0) {
        return {.Name = name, .UnlockType = type, .SettlementId = order, .AdNumber = videos};
    }

    Names Offers() {
        return Outcomes([&] { return data.GetRandomNotUnlockedRole().record; }, &RoleAssets::Name);
    }
};

TEST_F(RoleRules, NoSelectionOrAnUnknownOneFallsBackToTheFirst) {
    for (const char* stored : {"", "withdrawn"}) {
        Prefs::Close();
        Prefs::SetString("SetSelectedRole_id", stored);
        Prefs::SetString("SetSelectedVehicle_id", stored);
        EXPECT_EQ(data.GetSelectedRoleAssets(), &data.Roles[0]);
        EXPECT_EQ(data.GetSelectedVehicleAssets(), &data.Vehicles[0]);
        // The test sets none of these: asking for the selection is what stores them.
        for (const char* key : {"RoleUnlock_1", "VehicleUnlock_1", "UseSkinNumber_1"}) EXPECT_EQ(Prefs::GetInt(key), 1);
    }
    data.SetSelectedRole("ad");
    EXPECT_EQ(data.GetSelectedRoleAssets()->Name, "ad");
}

TEST_F(RoleRules, ACatMovesFromBeingEarnedToBeingOfferedAtFiveGames) {
    data.SetRoleProgressSum("early", 4);
    EXPECT_EQ(data.GetGameNumberRoleInfo()->Name, "early");
    EXPECT_EQ(Offers(), Names({"ad", "ad board"}));
    data.SetRoleProgress("early");
    EXPECT_EQ(data.GetGameNumberRoleInfo()->Name, "late");
    EXPECT_EQ(Offers(), Names({"ad", "ad board", "early"}));
}

TEST_F(RoleRules, OffersAlternateAndRunOut) {
    data.SetRoleProgressSum("early", 5);
    data.SetVehicleUnlock("ad board", 1);
    // Two candidates are left, "ad" and "early", so a pick has to remember the one before it.
    for (int i = 0; i < 20; ++i)
        EXPECT_NE(data.GetRandomNotUnlockedRole().record, data.GetRandomNotUnlockedRole().record);

    data.SetRoleUnlock("early", 1);
    data.SetRoleUnlock("ad", 1);
    EXPECT_FALSE(data.GetRoleVehiclesCount());
    EXPECT_FALSE(data.GetRandomNotUnlockedRole().found);
    data.SetVehicleUnlock("ad board", 0);
    // With both roles owned the vehicle is the one offer left, and kind 1 marks it.
    EXPECT_EQ(data.GetRandomNotUnlockedRole().kind, 1);
}

TEST_F(RoleRules, ACardWhosePrizeIsOwnedGivesAnotherAndBoardsAreKeptApartFromCats) {
    const auto prizes = [&] { return Outcomes([&] { return data.GetRewardRoleInfo("card"); }, &RoleAssets::Name); };
    EXPECT_EQ(prizes(), Names({"card"}));
    data.SetRoleUnlock("card", 1);
    EXPECT_EQ(prizes(), Names({"other card"}));
    data.SetRoleUnlock("other card", 1);
    EXPECT_EQ(prizes(), Names({"none"}));
    // Owning the role "card" does not count as owning the vehicle of that name.
    EXPECT_EQ(data.GetRewardHelmetInfo("card"), &data.Vehicles[2]);
}

}  // namespace
}  // namespace qv
