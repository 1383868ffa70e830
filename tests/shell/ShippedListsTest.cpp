/*
 * Reads the lists that ship with the game and follows the names in them to the records, songs and
 * pictures they point to. The fixture registers the templates and fills the lists and tables
 * before InitData() works on them; the tests then walk the prizes and ask the data object's own
 * lookups to find each one.
 */
#include "platform/core/Content.h"
#include "shell/tables/DataCfg.h"
#include "support/Frames.h"
#include "support/StateFixture.h"
#include "templates/cats/Avatar.h"
#include "templates/cats/Boards.h"

namespace qv {
namespace {

// The lists name each other's records, songs and pictures; a slip shows only on the day that a player wins that prize.
class ShippedLists : public StateFixture {
protected:
    ShippedLists() {
        RegisterCats();
        RegisterBoards();
        data.ReadLists();
        DataCfg::Init();
        RunFrames(3);
        data.InitData();
    }

    static void ExpectPicture(const SpriteResource& picture) {
        EXPECT_TRUE(Content::Read(picture.address)) << picture.address;
    }
};

TEST_F(ShippedLists, TheCalendarGivesRealPrizesAndEveryLoginCat) {
    std::set<std::string> given, loginCats;
    for (const LoginBonus& week : data.landRewards) {
        for (const LandReward* day : week.Days()) {
            EXPECT_GT(day->diamondNumber, 0);
            if (day->landRweardType == LandRweardType::Role) {
                given.insert(day->roleIdName);
                continue;
            }
            ExpectPicture(day->head);
            // Comparing the two conditions catches both a music day whose song is missing and
            // another day that names a real song.
            EXPECT_EQ(data.GetMusicInfoItem(day->musicName) != nullptr, day->landRweardType == LandRweardType::Music);
        }
    }
    for (const RoleAssets& cat : data.Roles) {
        if (cat.UnlockType == RoleUnlockType::Login) loginCats.insert(cat.Name);
    }
    // Equality works both ways: a role prize must be a login role, and no login role may be
    // missing from the calendar.
    EXPECT_EQ(given, loginCats);
}

TEST_F(ShippedLists, TheCardFlipAndTheWheelHaveThePrizesThatTheirRulesCountOn) {
    for (const RewardData& card : data.dailyRewards) {
        switch (card.rweardType) {
            case RweardType::Role:
                // GetRewardRoleInfo() can give a substitute, so it has to return the very record
                // that the card names.
                EXPECT_EQ(data.GetRewardRoleInfo(card.roleId), data.GetRoleInfoData(card.roleId));
                break;
            case RweardType::Helmet:
                EXPECT_EQ(data.GetRewardHelmetInfo(card.roleId), data.GetVehiclesInfoData(card.roleId));
                break;
            default: ExpectPicture(card.head);
        }
    }
    // Counted from the end: the fourth card from last must be gold.
    EXPECT_EQ(data.dailyRewards.rbegin()[3].rweardType, RweardType::Gold);

    using enum GoLuckyDrawDataType;
    std::vector<GoLuckyDrawDataType> boxes;
    for (const GoLuckyDrawData& box : data.goLuckyDrawRewards) {
        boxes.push_back(box.type);
        if (box.type != Role) ExpectPicture(box.icon);
    }
    EXPECT_EQ(boxes, std::vector({Gold, Muisc, Gold, Gold, GiftBox, Gold, Role, Gold}));
    EXPECT_TRUE(data.GetLuckySpinMusic() && data.GetRoleLuckySpin() && data.GetTailLuckySpin());
}

TEST_F(ShippedLists, TheGuideSongAndTheTrialCatExist) {
    EXPECT_TRUE(data.GetMusicInfoItem(data.GuideMusicName));
    const RoleAssets* trial = data.GetRoleInfoData(data.onTrialName);
    // Stops the test on null, since the next line reads through the pointer.
    ASSERT_TRUE(trial);
    EXPECT_EQ(trial->RoleAttributeType, AttributeType::Gold);
}

}  // namespace
}  // namespace qv
