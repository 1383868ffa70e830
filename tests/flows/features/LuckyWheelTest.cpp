/*
 * Drives the lucky wheel from its button through a spin to the prize, and checks what is stored,
 * shown and reported. Open, Spin and Claim are the steps of a visit and are called in that order;
 * SpinLoaded replaces Spin where a test must know the outcome. Tests that reach into the game's
 * own objects use HeadlessGame, while those that kill or relaunch the game use Playtest. The last
 * test leaves the screens out and measures the odds directly.
 */
#include <gmock/gmock.h>

#include "features/wheel/GoLuckyDraw.h"
#include "platform/core/Random.h"
#include "platform/widgets/Image.h"
#include "run/avatar/BaseBall.h"
#include "run/controller/GameControllerForRuntime.h"
#include "shell/state/GameCacheData.h"
#include "support/HeadlessGame.h"
#include "support/Ownership.h"
#include "support/Playtest.h"
#include "support/ServiceRecords.h"
#include "ui/root/InternalUIRootUIPanel.h"

namespace qv {
namespace {

using testing::IsSupersetOf;

constexpr const char* kFree = "GoLuckyDraw/freeButton";
constexpr const char* kVideo = "GoLuckyDraw/PlayVideoButton";
constexpr const char* kClose = "GoLuckyDraw/closeButton";
constexpr const char* kDrawsLeft = "GoLuckyDrawNumber";

GameSetup WithWheel() { return GameSetup::Undisturbed().Mastered(2); }
// The stored day must be the day on the game's clock, because a new day brings the count back to
// three. Two draws left means that the free one is gone and videos pay for the rest.
GameSetup AfterFreeDraw() { return WithWheel().With("GoLuckyDrawTime_", "2027_3_1").With(kDrawsLeft, 2); }

void Open(GameDriver& game) {
    game.WaitForLevel();
    game.TapWhenReady("goLuckyDraw");
    game.Wait(0.5);
}

void Spin(GameDriver& game, const char* button) {
    game.TapWhenReady(button);
    game.Wait(1.5);
    // The close button is hidden while the wheel turns, so its absence proves that a spin began
    // and its return that the spin ended.
    EXPECT_FALSE(game.IsShown(kClose));
    game.WaitUntil([&] { return game.IsShown(kClose); }, "the wheel to stop");
}

void Claim(GameDriver& game) {
    if (game.IsShown("bg_2")) game.TapWhenReady("closeButton_2");
}

// One more draw by video, with the odds loaded.
void SpinLoaded(HeadlessGame& game, std::array<int, 4> kinds, std::array<int, 3> gift = {1, 0, 0}) {
    // Setting the count to 2 each time makes a video draw available however many spins a test has
    // made. A single weight above zero leaves one possible outcome: {0, 1, 0, 0} is a song, and
    // {0, 0, 0, 1} a gift whose content the second array decides.
    GameCacheData::Instance->SetGoLuckyDrawNumber(2);
    UIRoot().goLuckyDraw->odds.probability_Sum = kinds;
    UIRoot().goLuckyDraw->odds.probability_GiftBox = gift;
    Spin(game, kVideo);
}

TEST(LuckyWheel, PaysADrawOnceThatAKillCutShort) {
    Playtest game(WithWheel());
    Open(game);
    game.TapWhenReady(kFree);
    game.Wait(1);
    game.Kill();

    // The draw was already counted when the game was killed, leaving 2 of 3. The first relaunch
    // pays the prize that was cut short, and the second must find nothing more to pay.
    for (const std::size_t prizes : {1, 0}) {
        game.Relaunch();
        Open(game);
        game.Wait(5);
        EXPECT_EQ(game.Events("Skin_Get").size(), prizes);
        EXPECT_EQ(game.Pref(kDrawsLeft), 2);
    }
}

TEST(LuckyWheel, GivesThreeSpinsADayAndRefusesTheFourth) {
    GameSetup setup = WithWheel();
    setup.clock = "2027-03-01T23:50:00";
    Playtest game(setup);
    Open(game);
    for (const char* button : {kFree, kVideo, kVideo}) {
        Spin(game, button);
        Claim(game);
    }
    EXPECT_EQ(game.Events("LuckySpin_Roll").size(), 3);
    game.Tap("button_Bg");
    EXPECT_EQ(game.Text("goTip"), "No chance left today,Tomorrow will refresh");
    EXPECT_EQ(game.Pref("StepNumberLuckySpinIn_"), 3);
    // One free spin and two by video: three steps in total, two of them with an advertisement.
    EXPECT_EQ(game.Pref("Ads_StepNumberLuckySpinIn_"), 2);

    game.Relaunch({.clock = "2027-03-01T23:55:00"});
    Open(game);
    EXPECT_FALSE(game.IsShown(kFree) || game.IsShown(kVideo));

    // After midnight; and only the very first free draw wins anything but gold.
    game.Tap(kClose);
    game.Do("clock 2027-03-02T00:01:00");
    Open(game);
    EXPECT_EQ(game.Text("goNumberText"), "3");
    Spin(game, kFree);
    EXPECT_EQ(game.Events("LuckySpin_Roll").at(0)["CType"], "Diamond");
}

TEST(LuckyWheel, FirstDrawWinsTheCatOnOfferEvenIfThePlayerLooksAway) {
    HeadlessGame game(WithWheel().With("GoLuckyDrawRole_", "10"));
    Open(game);
    const Ref<BaseBall> formerAvatar = GameControllerForRuntime::Current()->mainBall;
    game.Tap(kFree);
    // Losing the focus during the spin is reported as a quit of type "Kill", yet the prize must
    // still be there when the player returns.
    game.Do("focus off");
    game.Do("focus on");
    EXPECT_EQ(game.Events("LuckySpin_Quit").at(0)["CType"], "Kill");

    game.TapWhenReady("closeButton_2");
    EXPECT_EQ(game.Pref("RoleUnlock_10"), 1);
    EXPECT_EQ(game.Pref("SetSelectedRole_id"), "10");
    // The reference turns false when its object is destroyed, which shows that the avatar was
    // replaced at once and not at the next run.
    EXPECT_FALSE(formerAvatar);
    EXPECT_EQ(game.Pref("GoLuckyDrawRole_"), "Null");
    EXPECT_EQ(game.Pref("GoLuckyDrawTail_"), "6");
}

TEST(LuckyWheel, StopsOnTheBoxThatItPaysWhateverTheDeviation) {
    HeadlessGame game(AfterFreeDraw());
    Open(game);
    GoLuckyDraw& wheel = *UIRoot().goLuckyDraw;
    wheel.deviation = 37;
    // These weights cover the gold boxes alone, which are boxes 0, 2, 3, 5 and 7. The third weight
    // therefore picks box 3, worth 300, and the marker must come to rest 37 units from it along
    // the y axis.
    wheel.odds.probability_Gold = {0, 0, 1, 0, 0};
    SpinLoaded(game, {1, 0, 0, 0});
    game.Wait(0.1);
    const Vec3 offset = wheel.boxList[3]->LocalPosition() - wheel.transparentBox->node().LocalPosition();
    EXPECT_LT(glm::distance(offset, Vec3(0, 37, 0)), 0.01f);
    EXPECT_EQ(game.Pref("PlayerGold"), 300);
    EXPECT_EQ(game.Text("BG_2Number"), "+300");
}

TEST(LuckyWheel, PaysASongAndWhatAGiftHolds) {
    HeadlessGame game(AfterFreeDraw().With("GoLuckyDrawTail_", "6"));
    Open(game);
    SpinLoaded(game, {0, 1, 0, 0});
    EXPECT_EQ(game.Text("bg_2/prize"), "Disco Furball");
    EXPECT_EQ(game.Pref("MusicUnlock_DiscoFurball"), 1);
    Claim(game);
    EXPECT_EQ(game.Pref("GoLuckyDrawMusic_"), "Null");

    const Ref<BaseBall> formerAvatar = GameControllerForRuntime::Current()->mainBall;
    SpinLoaded(game, {0, 0, 0, 1}, {0, 0, 1});
    EXPECT_EQ(game.Pref("SetSelectedVehicle_id"), "6");
    EXPECT_FALSE(formerAvatar);
    // DailyStep is 2 in both records because SpinLoaded puts the count back to 2 of 3 before each
    // spin, so each is the second draw of the day. Step and Ads_Step are not affected and go from
    // 1 to 2.
    EXPECT_THAT(TakeRecords(game, "analytics"),
                IsSupersetOf({"LuckySpin_Roll Step=1 DailyStep=2 Ads_Step=1 CType='Song' CtypeDetail='DiscoFurball'",
                              "LuckySpin_Roll Step=2 DailyStep=2 Ads_Step=2 CType='Gift' CtypeDetail='6'"}));
}

TEST(LuckyWheel, KeepsItsOffersUntilThePlayerOwnsThem) {
    HeadlessGame game(WithWheel().With("GoLuckyDrawTail_", "6"));
    for (int visit = 0; visit < 4; ++visit) {
        Open(game);
        EXPECT_EQ(game.Pref("GoLuckyDrawTail_"), "6");
        EXPECT_EQ(game.Pref("GoLuckyDrawMusic_"), "DiscoFurball");
        game.Tap(kClose);
    }
    // Offers are renewed when the wheel opens: the owned board is withdrawn and cat 10 takes its
    // turn, while the owned song leaves no song on offer.
    GameCacheData::Instance->SetVehicleUnlock("6", 1);
    GameCacheData::Instance->SetMusicUnlock("DiscoFurball", 1);
    Open(game);
    EXPECT_EQ(game.Pref("GoLuckyDrawTail_"), "Null");
    EXPECT_EQ(game.Pref("GoLuckyDrawRole_"), "10");
    EXPECT_EQ(game.Pref("GoLuckyDrawMusic_"), "Null");
}

TEST(LuckyWheel, PaysGoldOnceToAPlayerWhoOwnsEverything) {
    HeadlessGame game(AfterFreeDraw());
    game.WaitForLevel();
    // This has to come before Open, which settles the offers. With nothing left to win, a song or
    // a gift turns into 1000 gold, and the balance after Claim shows that it is paid once.
    OwnEverything();
    Open(game);
    const auto expectMostGold = [&](int balance) {
        EXPECT_EQ(game.Text("bg_2/prize"), "X1000");
        Claim(game);
        EXPECT_EQ(game.Pref("PlayerGold"), balance);
    };
    SpinLoaded(game, {0, 1, 0, 0}, {0, 0, 1});
    expectMostGold(1000);
    SpinLoaded(game, {0, 0, 1, 0}, {0, 1, 0});
    expectMostGold(2000);
}

TEST(LuckyWheel, CostsNoDrawUnlessTheVideoIsWatched) {
    HeadlessGame game(AfterFreeDraw());
    Open(game);
    // "none" comes last because the tip read after the loop belongs to it.
    for (const std::string outcome : {"skip", "fail", "none"}) {
        game.Do("ads " + outcome);
        game.TapWhenReady(kVideo);
        game.Wait(1.5);
        EXPECT_EQ(game.Pref(kDrawsLeft), 2) << outcome;
        EXPECT_TRUE(game.IsShown(kClose)) << outcome;
    }
    EXPECT_EQ(game.Text("goTip"), "No Advertising");
}

TEST(LuckyWheel, OpensByItselfAtLaunch) {
    HeadlessGame game(WithWheel().With("_PushAutoOrder_", "1_0"));
    game.WaitFor("GoLuckyDraw");
    EXPECT_EQ(game.Events("LuckySpin_In").at(0)["CType"], "Login");
    EXPECT_EQ(game.Pref("PushAdsShowAppOpenNumber_"), 1);
    EXPECT_EQ(game.Pref("LuckyDrawDay_"), 1);
    game.TapWhenReady(kClose);
    EXPECT_EQ(game.Events("LuckySpin_Quit").at(0)["CType"], "Close");
    game.StartRun();
}

TEST(WheelOdds, MatchTheWeights) {
    using Shares = std::array<double, WheelBox::kCount>;
    // With 30000 draws the standard error of the largest share, 0.45, is about 0.003, so the
    // tolerance of 0.01 leaves more than three of them. The fixed seed keeps the result the same
    // from run to run.
    constexpr int kDraws = 30000;
    const std::pair<int (WheelOdds::*)(), Shares> cases[] = {
        {&WheelOdds::DrawGoldBox, {5 / 15., 0, 4 / 15., 3 / 15., 0, 2 / 15., 0, 1 / 15.}},
        {&WheelOdds::DrawAnyBox, {5 / 30., 0.2, 4 / 30., 3 / 30., 0.1, 2 / 30., 0.2, 1 / 30.}},
        {&WheelOdds::DrawFromGift, {0, 0.2, 0, 0, 0, 0, 0.35, 0.45}},
    };
    Random::Seed(7);
    WheelOdds odds;
    for (const auto& [draw, expected] : cases) {
        Shares shares{};
        // The bounds check of at() turns a box number outside the wheel into a failure instead of
        // a stray write.
        for (int i = 0; i < kDraws; ++i) shares.at((odds.*draw)()) += 1.0 / kDraws;
        EXPECT_THAT(shares, testing::Pointwise(testing::DoubleNear(0.01), expected));
    }
}

}  // namespace
}  // namespace qv
