/*
 * Sends analytics calls and compares the recorded text, so that a renamed event, a missing or
 * reordered parameter or a changed value type shows as a different line. The catalogue pairs each
 * call with one expected line, and its test first sets the stored counts and live state that those
 * lines draw on. The other tests cover what is worked out along the way: a skin's source, the
 * super properties, user properties that are sent once or only on the install day, and attribution
 * milestones that depend on stored counters.
 */
#include <set>

#include "hosts/headless/HeadlessHost.h"
#include "hosts/headless/services/ScriptedServices.h"
#include "platform/assets/AssetError.h"
#include "run/controller/BaseGameController.h"
#include "services/ServicesFixture.h"
#include "services/analytics/AnalyticsUtility.h"
#include "services/analytics/AppsFlyerUtility.h"
#include "shell/startup/GameManager.h"
#include "shell/state/GameCacheData.h"
#include "ui/hud/InternalUIController.h"
#include "ui/root/InternalUIRootUIPanel.h"

namespace qv {
namespace {

using namespace AnalyticsUtility;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Analytics = ServicesFixture;

// One call and the line it must record. The lambdas capture nothing, so they convert to plain
// function pointers. In the text, quotes mark strings and the suffixes L, f and d keep number
// types apart: 404L and -1 differ in type as well as in value.
struct Case {
    void (*send)();
    std::string expected;  // '@' stands for the current song.
};

// The skin rows use this role. Its name becomes Skin='7', and on the Store page its unlock type
// becomes CType='Gold'.
const RoleAssets kCat{.Name = "7", .UnlockType = RoleUnlockType::Gold};

// clang-format off
const Case kCatalogue[] = {
    {[] { Track_Login(true, false, "Push", 3, 4); }, "Login Isfirstlogin=false LogType='Push' PushID=3 LoginDay=4"},
    {[] { Track_Level_In("s", true, "next", "Normal"); },
     "Level_In Name='s' InType='next' LastName='before' Times=9 SkinUse='2_1' IsDailyFirst=false IsFirst=true"},
    {[] { Track_Level_Start("s", true); }, "Level_Start Name='s' SkinUse='2_1' InType='next' Times=9"},
    {[] { Track_Level_Quit("s", 1, "in"); }, "Level_Quit Name='s' Type=1 InType='in' Times=9 Energy=5 Duration=12 Star=2"},
    {[] { Track_Level_Victory("s", 1, 2, 3, 4, true, 5, false); },
     "Level_Victory Name='s' Star=1 Times=9 Energy=4 IsEnergy=true Duration=5 Scores=2 Revive=3 InType='next' "
     "IsFirst=false SkinUse='2_1'"},
    {[] { Track_Level_Fail("s", 1, 2, 3, 4, 5, 6, true, 7); },
     "Level_Fail Name='s' Star=5 Times=9 Energy=6 IsEnergy=true Duration=7 Rate=1f Type=2 Scores=3 Revive=4 "
     "InType='next' SkinUse='2_1'"},
    {[] { Track_Level_MIss("s", 1, 2, true, 3, 4, 5, false, 6, "in"); },
     "Level_MIss Name='s' Star=1 Times=9 Energy=2 IsEnergy=true Duration=3 Rate=4 Type=5 IsDouble=false MissTimes=6 "
     "InType='in'"},
    {[] { Track_Level_Revive("s", "Ads", true); }, "Level_Revive Name='s' ReviveType='Ads'"},
    {[] { Track_Settle_Quit("s", "next", "in", true); }, "Settle_Quit Name='s' SqType='next' InType='in'"},
    {[] { Track_Leave_Game(true, 1, "s", 2, "Stay", true, false); },
     "Leave_Game Duration=1 Name='s' Type=2 IsFirstLeave=false Leave_Page='Stay'"},
    {[] { Track_Loading(5, "Waiting"); }, "Loading duration=5 Ctype='Waiting' Name='Login' Levelid=0"},
    {[] { Track_Loading(2, "LevelIn"); }, "Loading duration=2 Ctype='LevelIn' Name='@' Levelid=1"},
    {[] { Track_Resource_Update(2, 4, "a", 70); },
     "Resource_Update State=2 Type=4 Name='a' Size=70L ErrorCode=-1 ErrorMessage='' ErrorUrl=''"},
    {[] { const AssetError error{404, "m", "u"}; Track_Resource_Update(3, 1, "a", 70, &error); },
     "Resource_Update State=3 Type=1 Name='a' Size=70L ErrorCode=404L ErrorMessage='m' ErrorUrl='u'"},
    {[] { const AssetError error{.message = "m"}; Track_Resource_Update(3, 1, "a", 70, &error); },
     "Resource_Update State=3 Type=1 Name='a' Size=70L ErrorCode=-1 ErrorMessage='m' ErrorUrl=''"},

    {[] { Track_Ads_Show("a"); }, "Ads_Show AdsType='a'"},
    {[] { Track_Ads_Click("a", 3, 2); }, "Ads_Click AdsType='a' AdsNumAll=3 AdsNumNow=2"},
    {[] { Track_Ads_Suc("a", 3, 2); }, "Ads_Suc AdsType='a' AdsNumAll=3 AdsNumNow=2"},
    {[] { Track_Ads_Return("a", 3, 2); }, "Ads_Return AdsType='a' AdsNumAll=3 AdsNumNow=2"},
    {[] { Track_Ads_Interstitial_Pre("a"); }, "Ads_Interstitial_Pre AdsType='a' Name='@'"},
    {[] { Track_Ads_Interstitial("a", "s", true); }, "Ads_Interstitial AdsType='a' Name='s'"},
    {[] { Track_Ads_Banner("a", "s", true); }, "Ads_Banner AdsType='a' Name='s'"},
    {[] { Track_Ads_Native("f"); }, "Ads_Native AdsType='AdSuc' Name='@' AdFrom='f'"},
    {[] { Track_Ads_Splash("a", "f"); }, "Ads_Splash AdsType='a' Name='@' AdFrom='f'"},
    {[] { Push_Ads_Show("a", 1, 2, "c"); }, "Push_Ads_Show AdsType='a' DailyNum=1 DailyNum_Ads=2 CType='c'"},
    {[] { Ad_Revenue_Postback({0.25, "f", "n", "u", "p"}); },
     "Ad_Revenue_Postback Name='@' ad_format='f' ad_source='n' ad_unit_name='u' precision='p' curreny='usd' "
     "revenue='0.25' ad_revenue=0.25d IsNew=true"},

    {[] { Track_Coins_Get(1, 2, "c", "s", true); }, "Coins_Get CoinAll=1 CoinNum=2 CType='c' Name='s' IsDouble=true"},
    {[] { Track_Coins_Use(1, 2, 3, "c", "s"); }, "Coins_Use CoinAll=1 CoinNum=3 Scene=2 CType='c' Name='s'"},
    {[] { Diamond_Use(1, 2, 3, "c", "s"); }, "Diamond_Use CoinAll=1 CoinNum=2 Scene=3 CType='c' Name='s'"},
    {[] { Star_Get(1, 2, "c", true, "s"); }, "Star_Get CoinAll=1 CoinNum=2 CType='c' Name='s'"},
    {[] { Unclock_Suc("s", "c", 1, true); }, "Unclock_Suc Name='s' CType='c' Scene=1"},
    {[] { Unclock_Fail("s", "c", 1, true); }, "Unclock_Fail Name='s' CType='c' Scene=1"},
    {[] { Track_Skin_Get(0, kCat, "Store", "Skin"); },
     "Skin_Get SkinNum=2 CType='Gold' Skin='7' Page='Store' SkinType='Skin' Name='@'"},
    {[] { Track_Skin_Use(1, kCat, "p", "Skate", "c"); },
     "Skin_Use SkinNum=1 CType='c' Skin='7' Page='p' SkinType='Skate' Name='@'"},
    {[] { Track_Skin_End(); }, "Skin_End Name='@'"},

    {[] { Track_Home_Click("b"); }, "Home_Click Button='b' Name='@'"},
    {[] { Track_LoginUI(1, 2, "c"); }, "LoginUI Bonus=2 Ctype='c'"},
    {[] { Track_Login_Bonus(2, "c"); }, "Login_Bonus Bonus=2 Ctype='c'"},
    {[] { Track_Rate_Us_Open(); }, "Rate_Us_Open Name='@'"},
    {[] { Track_Rate_Us_Close(4); }, "Rate_Us_Close StarNum=4 Name='@'"},
    {[] { Track_DailyChallenge_Open("c"); }, "DailyChallenge_Open CType='c' Name='@'"},
    {[] { Track_DailyChallenge_Close(2, "c"); }, "DailyChallenge_Close StarNum=0 Name='@' CType='c'"},
    {[] { Track_DailyChallenge_End(9, 8); }, "DailyChallenge_End StarNum=3 Name='@' MaxStar=2"},
    {[] { Track_DailyChallenge_End(5, 12); }, "DailyChallenge_End StarNum=1 Name='@' MaxStar=3"},
    {[] { Track_Flop_Page_Open(1); }, "Flop_Page_Open Num=1 Name='@'"},
    {[] { Track_Flop_Click(1); }, "Flop_Click Num=1 Name='@'"},
    {[] { Track_Funish_In(); }, "Funish_In"},
    {[] { Track_Seat_Unlock(1, "2", "c"); }, "Seat_Unlock Floor=1 Seat='2' Ctype='c'"},
    {[] { Track_Floor_Unlock(1, "c"); }, "Floor_Unlock Floor=1 Ctype='c'"},
    {[] { Track_Funish_End(1, "2", 3); }, "Funish_End Floor=1 Seat='2' FunishNum=3"},
    {[] { Track_Language_Change("l"); }, "Language_Change After_Language='l'"},
    {[] { Track_AudioChange("usb"); }, "AudioChange After_Audio='usb'"},
    {[] { LuckySpin_In("c", 1, 2, 3); }, "LuckySpin_In CType='c' Step=1 DailyStep=2 Ads_Step=3"},
    {[] { LuckySpin_Quit("c", 1, 2, 3); }, "LuckySpin_Quit CType='c' Step=1 DailyStep=2 Ads_Step=3"},
    {[] { LuckySpin_Roll("d", "c", 1, 2, 3); }, "LuckySpin_Roll Step=1 DailyStep=2 Ads_Step=3 CType='c' CtypeDetail='d'"},
};
// clang-format on

TEST_F(Analytics, EveryEventHasItsNameItsParametersAndTheirTypes) {
    // These values reappear in the catalogue: the 9 starts of song "s" as Times=9, the two
    // unlocked roles as SkinNum=2 in Skin_Get, and the selected role as the first part of
    // SkinUse='2_1'.
    Start(GameSetup::PastGuide()
              .With("LevelStartSum_s", 9)
              .With("RoleUnlock_1", 1)
              .With("RoleUnlock_2", 1)
              .With("SetSelectedRole_id", "2"));
    GameCacheData& store = *GameCacheData::Instance;
    store.LastNameID = "before";
    // Level_Quit must report Duration=12, so the fraction of the 12.9 seconds is cut off rather
    // than rounded.
    store.levelInTime = Clock::Now().AddSeconds(-12.9);
    // Level_Quit is given no stars; a progress of 0.65 has to come out as Star=2.
    BaseGameController::theCtrl->currentGameData.Progress = 0.65f;
    // Level_Quit reads its Energy=5 from here, whereas Level_Victory and Level_Fail are given
    // theirs as an argument.
    InternalUIRootUIPanel::Instance->GetInternalUIController()->energy = 5;

    std::set<std::string> events;
    // The order of the rows matters. Level_In is passed "next", and later rows such as Level_Start
    // and Level_Victory expect InType='next' without being given it. Each row is copied, since the
    // placeholder is replaced in the text.
    for (auto [send, expected] : kCatalogue) {
        // Only the first '@' is replaced, so a row can hold one. The song is looked up again for
        // each row, just before its call.
        if (const size_t at = expected.find('@'); at != std::string::npos)
            expected.replace(at, 1, store.PlayerPlayMusicID());
        send();
        // Exactly one event may come from each call. Its values are not always the arguments: the
        // DailyChallenge rows fit one star for each full three, up to three, as 2 gives 0, 5 gives
        // 1, 8 gives 2, and 9 and 12 give 3. An AssetError without a code or address is reported
        // with ErrorCode=-1 and an empty ErrorUrl, just as when there is no error.
        EXPECT_THAT(Take("analytics"), ElementsAre(expected));
        // Funish_In has no parameters and so no space; find then returns npos and substr keeps the
        // whole text.
        events.insert(expected.substr(0, expected.find(' ')));
    }
    // Loading, Resource_Update and DailyChallenge_End have several rows, but the set counts each
    // name once.
    EXPECT_EQ(events.size(), 51u);
    // Level_Quit also leaves its type, 1, in the store.
    EXPECT_EQ(store.levelQuitvalue, 1);
}

TEST_F(Analytics, ASkinsSourceComesFromThePageThenTheUnlockTypeAndATrialOverridesBoth) {
    Start();
    const auto source = [this](RoleUnlockType type, const std::string& page) {
        // The role carries the trial's name throughout, so that in the last check the trial flag
        // alone makes the difference.
        Track_Skin_Get(0, {.Name = GameCacheData::Instance->onTrialName, .UnlockType = type}, page, "Skin");
        // Events are taken as they are read, so index 0 is the one just sent; at throws if nothing
        // was recorded.
        return game->Events().at(0)["CType"].Text();
    };
    // On the Store page the unlock type decides. Package replaces it with the page's own name. On
    // the LuckySpin page the type decides again, but with other words, and a type of LuckySpin
    // gives an empty source.
    EXPECT_EQ(source(RoleUnlockType::Lottery, "Store"), "AD");
    EXPECT_EQ(source(RoleUnlockType::Gold, "Package"), "Package");
    EXPECT_EQ(source(RoleUnlockType::Lottery, "LuckySpin"), "Ticket");
    EXPECT_EQ(source(RoleUnlockType::Reward, "LuckySpin"), "Loginfree");
    EXPECT_EQ(source(RoleUnlockType::LuckySpin, "LuckySpin"), "");
    GameCacheData::Instance->NewRoleOnTrialData = 1;
    // The arguments are those of the first check, which gave "AD".
    EXPECT_EQ(source(RoleUnlockType::Lottery, "Store"), "Trial");
}

TEST_F(Analytics, EventsCarryTheSuperPropertiesAsTheyStand) {
    // The stored values come back in the last record: no advertisements as Ads_Status='No_Ads',
    // three crowns as Stars=3, and the 4 level entries, raised by the entries since, as levelin=6.
    Start(GameSetup::PastGuide()
              .With("AdDisableData_", 1)
              .With("GameLevelInSumNumber_", 4)
              .With("MusicStarCrownCount_CoffinDanceMeme", 3));
    Track_Level_In("unlisted", true, "challenge", "Challenge");
    Track_Language_Change("Portuguese");
    Track_Funish_In();

    // The lines from Take leave out the super properties, so the records themselves are read.
    const auto records = game->host().services().TakeRecords();
    // An ASSERT, because the indexing below needs all three records.
    ASSERT_EQ(records.size(), 3u);
    // The event that announces the new language still carries the old one, and the event after it
    // is the first to say Portuguese. The property therefore has to be updated after the sending,
    // not before.
    EXPECT_THAT(Describe(records[1].superProperties), HasSubstr("Language='English'"));
    EXPECT_EQ(Describe(records[2].superProperties),
              "Name='unlisted' Levelid=0 IsNew=true Scene=0 levelwin=1 levelin=6 Mode='Challenge' Ads_Status='No_Ads' "
              "Language='Portuguese' Stars=3 Audio='normal'");
}

TEST_F(Analytics, AWinCountsOnceASongAndNewPlayersPropertiesOnlyOnTheInstallDay) {
    Start();
    // Each report makes the same four calls, so a line missing from the result is a call that was
    // held back.
    const auto report = [this](const std::string& song) {
        UserAdd_LevelsWin(song);
        UserAdd_NewUserLevelsWin(song);
        UserAdd_NewUserPlayTime(7);
        UserSet_NewLastPage("Stay");
        return Take("user");
    };
    EXPECT_THAT(report("a"), ElementsAre("add LevelsWin=1", "add NewUserLevelsWin=1", "add NewUserPlayTime=7",
                                         "set NewLastPage='Stay'"));
    // The song has already been counted, so both win properties stay away, while play time and
    // last page do not depend on the song.
    EXPECT_THAT(report("a"), ElementsAre("add NewUserPlayTime=7", "set NewLastPage='Stay'"));
    // Once the install day is over the three properties for new players stop, but a win on a new
    // song still counts.
    Vantelo::Kv::GameManager::Instance->isDayNew = false;
    EXPECT_THAT(report("b"), ElementsAre("add LevelsWin=1"));
}

TEST_F(Analytics, AttributionMilestonesAreHeldBackUntilEscalated) {
    // Both counters stand just short of a milestone: one more rewarded advertisement makes 20, and
    // two more interstitials make 150.
    Start(GameSetup::PastGuide().With("AdRewardADNumber_", 19).With("InsertionADsNumber_", 148));
    const auto report = [this](int wins) {
        AppsFlyerTrack_Level(wins);
        AppsFlyerTrack_AdRewardAD();
        AppsFlyerTrack_InsertionADs();
        return Take();
    };
    // Calls that are held back do not advance the counters. Otherwise the next report would reach
    // 21 and miss af_AdRewardAD_20.
    EXPECT_THAT(report(25), ElementsAre("af_Level"));

    isEscalationAF = true;
    EXPECT_THAT(report(25),
                ElementsAre("af_Level", "af_Level_25", "af_AdRewardAD", "af_AdRewardAD_20", "af_InsertionADs"));
    // The second counted interstitial takes 149 to 150, while 60 wins are no milestone and send
    // the plain event alone.
    EXPECT_THAT(report(60), ElementsAre("af_Level", "af_AdRewardAD", "af_InsertionADs", "af_InsertionADs_150"));
    // Choosing the same role twice repeats af_skin3 but sends af_skinuse only the first time.
    for (int times = 0; times < 2; ++times) GameCacheData::Instance->SetSelectedRole("3");
    EXPECT_THAT(Take(), ElementsAre("af_skin3", "af_skinuse", "af_skin3"));
}

TEST_F(Analytics, OnlyAConversionsStatusBecomesThePlayersSource) {
    Start();
    // An object without af_status and text that cannot be parsed must both pass without an
    // exception or a property.
    for (const char* text : {R"({"campaign": "x"})", "not JSON"})
        AppsFlyerUtility::Instance->onConversionDataSuccess(text);
    EXPECT_THAT(Take(), IsEmpty());
    AppsFlyerUtility::Instance->onConversionDataSuccess(R"({"is_first_launch": true, "af_status": "Non-organic"})");
    EXPECT_THAT(Take(), ElementsAre("set Latest_Source='Non-organic'"));
}

}  // namespace
}  // namespace qv
