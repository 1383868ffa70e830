/*
 * Fills GameLists from the JSON lists that are built into the game. ReadLists pairs each list with
 * its file and, for most, with a check from ListChecks. ReadList loads and parses the text, the
 * ReadRecord overload for the element type fills each record, and the check then looks at the
 * whole list. Enums pass through ReadNamed, which turns a member's name into its value.
 */
#include "shell/state/GameLists.h"

#include <algorithm>

#include "platform/assets/JsonRecord.h"
#include "shell/records/Limits.h"
#include "shell/state/ListChecks.h"
#include "shell/tables/ConfigLoader.h"

namespace qv {

constexpr float kMostGoldBonus = 10;
// A year in minutes, 525600, which a float holds exactly.
constexpr float kLongestTrialMinutes = 365 * 24 * 60;

// The lists are written by hand, so they give an enum by its member's name.
template <class Enum>
static void ReadNamed(const JsonRecord& json, std::string_view field, Enum& value,
                      std::initializer_list<std::string_view> names) {
    // A missing field is no fault: the value keeps what the record was built with. A name that is
    // present but unknown does fail, so a misspelling cannot pass for the default.
    const auto member = json.Find(field);
    if (!member) return;
    const auto name = std::ranges::find(names, member->As<std::string>());
    if (name == names.end()) member->Fail("unknown name");
    // The place in `names` is the enum's value, so each list of names must follow the order of its
    // enum from 0 without gaps. In ReadPrizeType, "Role" is at place 2 and becomes the value 2. A
    // member added to the middle of an enum must be added at the same place here.
    value = static_cast<Enum>(name - names.begin());
}

// Kept apart because several records carry this field, so the order of the names is written once.
static void ReadPrizeType(const JsonRecord& json, LandRweardType& type) {
    ReadNamed(json, "landRweardType", type, {"None", "Diamond", "Role", "Music", "Free", "DiamondAndRole"});
}

// A clip is written as a bare string, its address, and not as an object with fields.
static void ReadRecord(const JsonRecord& json, ClipResource& clip) { clip.address = json.As<std::string>(); }

static void ReadRecord(const JsonRecord& json, RoleAssets& role) {
    json.Read("Name", role.Name);
    // Only the model's name is set here. ListChecks::Cats and ListChecks::Boards later call Get()
    // on it to see that there is such a model.
    json.Read("Main", role.Main.name);
    json.Read("Head", role.Head.address);
    ReadNamed(json, "UnlockType", role.UnlockType,
              {"None", "Gold", "Advertising", "GameNumber", "Reward", "Lottery", "Login", "Monopoly", "PlayDice",
               "LuckySpin"});
    json.Read("GoldNumber", role.GoldNumber, 0, Limits::kGold);
    ReadNamed(json, "RoleAttributeType", role.RoleAttributeType, {"None", "Gold", "Hp"});
    json.Read("HP", role.HP, 0, Limits::kHearts);
    json.Read("CoinPercent", role.CoinPercent, 0.f, kMostGoldBonus);
    json.Read("SettlementId", role.SettlementId);
    json.Read("AdNumber", role.AdNumber, 0, Limits::kVideos);
    json.Read("catAudio", role.catAudio);
}

static void ReadRecord(const JsonRecord& json, RewardData& card) {
    // This enum has no "None": the first name, "Gold", is the value 0.
    ReadNamed(json, "rweardType", card.rweardType,
              {"Gold", "Diamond", "MusicItem", "GoldAddDiamond", "GoldAddMusicItem", "DiamondAddMusicItem",
               "GoldDiamondAddMusicItem", "Role", "Helmet"});
    json.Read("goldNumber", card.goldNumber, 0, Limits::kGold);
    json.Read("diamondNumber", card.diamondNumber, 0, Limits::kGold);
    json.Read("probability", card.probability);
    json.Read("head", card.head.address);
    json.Read("roleId", card.roleId);
}

static void ReadRecord(const JsonRecord& json, LandReward& day) {
    json.Read("id", day.id);
    ReadPrizeType(json, day.landRweardType);
    json.Read("diamondNumber", day.diamondNumber, 0, Limits::kGold);
    json.Read("roleIdName", day.roleIdName);
    json.Read("musicName", day.musicName);
    json.Read("head", day.head.address);
}

static void ReadRecord(const JsonRecord& json, LoginBonus& week) {
    // Each day is an object of its own, read by the LandReward overload above.
    json.Read("OneDay", week.OneDay);
    json.Read("TwoDay", week.TwoDay);
    json.Read("ThreeDay", week.ThreeDay);
    json.Read("FourDay", week.FourDay);
    json.Read("FiveDay", week.FiveDay);
    json.Read("SixDay", week.SixDay);
    json.Read("SevenDay", week.SevenDay);
}

static void ReadRecord(const JsonRecord& json, PushDatas& offer) {
    json.Read("id", offer.id);
    ReadPrizeType(json, offer.landRweardType);
    json.Read("goldNumber", offer.goldNumber, 0, Limits::kGold);
    json.Read("head", offer.head.address);
    json.Read("probability", offer.probability);
}

static void ReadRecord(const JsonRecord& json, ChallengeLevelDatas& tier) {
    json.Read("id", tier.id);
    ReadPrizeType(json, tier.landRweardType);
    json.Read("goldNumber", tier.goldNumber, 0, Limits::kGold);
}

static void ReadRecord(const JsonRecord& json, GoLuckyDrawData& box) {
    // Names are compared letter by letter, so the list must spell "Muisc" as it stands here.
    ReadNamed(json, "type", box.type, {"Gold", "Muisc", "Role", "GiftBox"});
    json.Read("icon", box.icon.address);
    json.Read("goldNumber", box.goldNumber, 0, Limits::kGold);
}

static void ReadRecord(const JsonRecord& json, AtuoUIPanel& entry) {
    ReadNamed(json, "allAutoUIPanel", entry.allAutoUIPanel,
              {"LoginUIPanel", "PlayDiceUIPanel", "DailyRewardUIPanel", "Push", "RateUIPanel", "RoleOnTrialUIPanel",
               "LuckyDraw"});
}

static void ReadRecord(const JsonRecord& json, PlayDiceDatas& square) {
    ReadPrizeType(json, square.landRweardType);
    json.Read("goldNumber", square.goldNumber, 0, Limits::kGold);
    json.Read("RoleName", square.RoleName);
    json.Read("roleHead", square.roleHead.address);
    json.Read("goldHead", square.goldHead.address);
}

template <class Record>
static void ReadList(const std::string& name, std::vector<Record>& list,
                     void (*check)(const std::vector<Record>&) = nullptr) {
    ConfigLoader::LoadBuiltIn("Lists/" + name + ".json", [&](const std::string& text) {
        // The list is replaced as a whole, so pointers into its former records are no longer
        // valid. The check runs on the list already in place, and what it throws is not caught
        // here.
        list = JsonRecord::Parse(text).As<std::vector<Record>>();
        if (check) check(list);
    });
}

void GameLists::ReadLists() {
    ReadList("cats", Roles, ListChecks::Cats);
    ReadList("boards", Vehicles, ListChecks::Boards);
    ReadList("card_flip", dailyRewards, ListChecks::CardFlip);
    ReadList("calendar", landRewards, ListChecks::Calendar);
    ReadList("offers", pushDatas, ListChecks::Offers);
    ReadList("challenge", challengeLevelDatas, ListChecks::Challenge);
    // This list and the pop-ups have no check, so whoever reads them must be ready for any length,
    // even none.
    ReadList("dice_board", playDiceDatas);
    ReadList("popups", atuoUIPanel);
    ReadList("wheel", goLuckyDrawRewards, ListChecks::Wheel);
    // This file is a single object and not a list, so it is read field by field. Other settings,
    // such as starCrownPercentage, keep the values that the header gives them.
    ConfigLoader::LoadBuiltIn("Lists/game.json", [this](const std::string& text) {
        const auto json = JsonRecord::Parse(text);
        json.Read("GuideMusicName", GuideMusicName);
        json.Read("onTrialName", onTrialName);
        json.Read("onTrialTime", onTrialTime, 0.f, kLongestTrialMinutes);
    });
}

}  // namespace qv
