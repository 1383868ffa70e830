/*
 * Runs the login calendar from opening to payout. Showing it compares the stored claim date with
 * today, moves to a new week if the old one is full, and then lays out the cards. A claim, plain
 * or after a video, stores the date, redraws the card and grants the prize; the panel closes when
 * the coins arrive. The flag for a due claim is worked out again from the stored date whenever a
 * video ends without paying or simply closes, so the stored date is what decides.
 */
#include "features/calendar/LoginRewardUIPanel.h"

#include <algorithm>

#include "features/calendar/LoginRewardItem.h"
#include "features/prizes/Celebration.h"
#include "features/prizes/PrizeView.h"
#include "features/unlocking/SongPrize.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Sprite.h"
#include "services/ads/AdvertisingVideoController.h"
#include "services/analytics/AnalyticsUtility.h"
#include "shell/state/DayStamp.h"
#include "shell/state/GameCacheData.h"
#include "ui/currency/GoldGrant.h"
#include "ui/currency/TokensUIPanel.h"
#include "ui/popups/AutoUIPanelController.h"
#include "ui/root/InternalUIRootUIPanel.h"
#include "ui/root/ScreenHelpers.h"
#include "ui/spectrum/PreviewControls.h"
#include "ui/spectrum/SongPreview.h"

namespace qv {
namespace {

constexpr int kDaysInWeek = 7;
constexpr const char* kDoubleVideo = "AdDailyDouble";
constexpr PrizePage kPage{"Loginfree"};

bool IsClaimedToday() { return DayStamp::IsToday(GameCacheData::Instance->GetLoginReward()); }

// As analytics names it; empty for a day that grants nothing.
std::string KindOf(const LandReward* day) {
    // A null day counts as None, so the result of LoginBonusData can be passed in unchecked. Claim
    // also takes the empty answer to mean that there is nothing to grant.
    switch (day ? day->landRweardType : LandRweardType::None) {
        case LandRweardType::Diamond: return "Gold";
        case LandRweardType::Role: return "Skin";
        case LandRweardType::Music: return "Song";
        default: return "";
    }
}

void GrantCat(const LandReward& day) {
    GameCacheData& cache = *GameCacheData::Instance;
    const RoleAssets* cat = cache.GetRoleInfoData(day.roleIdName);
    // Without a record there is nothing to wear or to show, so just the unlock is stored, under
    // the id.
    if (!cat) return cache.SetRoleUnlock(day.roleIdName, 1);
    Belonging(*cat).Win(kPage);
    Belonging(*cat).Wear(kPage);
    Celebrate().ShowRole(*cat, RoleKind::Cat);
}

void GrantSong(const LandReward& day) {
    WinSong(day.musicName, "LoginFree", 1);
    const datatable_level* song = GameCacheData::Instance->GetMusicInfoItem(day.musicName);
    // The song has been granted by this point; a missing record skips the celebration and nothing
    // else.
    if (song) Celebrate().ShowSong(song->musicName, day.head);
}

}  // namespace

void LoginRewardUIPanel::OnStart() {
    BindClick(rewardButton, this, &LoginRewardUIPanel::RewardButtonClick);
    BindClick(doubleRewardButton, this, &LoginRewardUIPanel::DoubleRewardButtonClick);
    BindClick(closeButton, this, &LoginRewardUIPanel::CloseButtonClick);
}

void LoginRewardUIPanel::Show(bool automatic) {
    const GameCacheData& cache = *GameCacheData::Instance;
    isAuto = automatic;
    UIRoot().GetTokensUIPanel()->CurrencyData();
    goTips->SetActive(false);
    node().SetActive(true);

    isReward = !IsClaimedToday();
    // BeginDay may turn to the next week and reset the count of claimed days, so it has to run
    // before LayOutWeek reads both.
    if (isReward) BeginDay();
    OfferClaimOrClose(isReward);
    LayOutWeek();

    if (isReward) AnalyticsUtility::Track_Ads_Show(kDoubleVideo);
    const int index = cache.GetLoginRewardUnlockNumber();
    if (isAuto) {
        // LoginBonusData needs the week that LayOutWeek has just chosen. Once all seven days are
        // claimed index is 7, which gives a null day and an empty kind.
        AnalyticsUtility::Track_LoginUI(cache.GetContinuousLoginNumber, index + 1, KindOf(LoginBonusData(index)));
    }
    preview->Open();
}

void LoginRewardUIPanel::Hide() {
    preview->Close();
    node().SetActive(false);
    if (isAuto) AutoUIPanelController::Instance.NextAutoUIPanel();
}

// Counts the streak of days in a row, and turns the page after a full week.
void LoginRewardUIPanel::BeginDay() {
    GameCacheData& cache = *GameCacheData::Instance;
    if (const auto days = DayStamp::DaysSince(cache.GetLoginReward())) {
        cache.GetContinuousLoginNumber = *days == 1 ? cache.GetContinuousLoginNumber + 1 : 0;
    }
    // The seventh claim leaves the count at 7, and this is reached when a new claim is due, so the
    // finished week stays on show for the rest of its last day.
    if (cache.GetLoginRewardUnlockNumber() < kDaysInWeek) return;
    cache.SetLoginRewardWeek();
    cache.SetResetLoginRewardUnlockNumber();
}

void LoginRewardUIPanel::LayOutWeek() {
    const GameCacheData& cache = *GameCacheData::Instance;
    const int week = std::max(0, cache.GetLoginRewardWeek());
    // With four weeks in the table, weeks 0 to 3 have their own prizes, and week 4 and later ones
    // show those of week 3.
    const bool repeats = week >= std::ssize(cache.landRewards);
    loginBonus = repeats ? &cache.landRewards.back() : &cache.landRewards.at(week);

    const LandRweardType finale = loginBonus->SevenDay.landRweardType;
    // Weeks that end in gold look like the last one, which repeats.
    const bool isLastWeek = repeats || finale == LandRweardType::Diamond;
    // Drops the seventh card that the previous opening added; otherwise the list would grow with
    // each opening.
    alItem.resize(kDaysInWeek - 1);
    SetActive({loginBonusOne->node(), loginBonusTwo->node()}, false);
    if (isLastWeek) {
        alItem.push_back(loginBonusTwo);
    } else if (finale == LandRweardType::Role) {
        alItem.push_back(loginBonusOne);
    }

    // Init sets this again on the card whose place equals the number of days claimed. It stays
    // null if no card matches, as when all seven are claimed.
    loginRewardItem = nullptr;
    for (int i = 0; i < std::ssize(alItem); ++i) {
        alItem[i]->node().SetActive(true);
        alItem[i]->Init(i, *this, cache.GetLoginRewardUnlockNumber(), *LoginBonusData(i));
    }
}

const LandReward* LoginRewardUIPanel::LoginBonusData(int index) const {
    return index >= 0 && index < kDaysInWeek ? loginBonus->Days()[index] : nullptr;
}

void LoginRewardUIPanel::ShowClaimButtons(bool shown) {
    SetActive({rewardButton->node(), doubleRewardButton->node()}, shown);
}

void LoginRewardUIPanel::OfferClaimOrClose(bool isDue) {
    ShowClaimButtons(isDue);
    SetActive({closeButton->node(), goTomorrow}, !isDue);
}

void LoginRewardUIPanel::PlayMusic(const std::string& musicName, LoginRewardItem& card) {
    // The cards share one preview, so every play button is put back, the pressed card's included,
    // before the new song starts.
    for (const auto& other : alItem) other->Fail();
    card.previewControls->Play(*preview, musicName);
}

Sprite LoginRewardUIPanel::PlayMusicRawImagePosShow() const { return preview->texture2D; }

void LoginRewardUIPanel::ChangeLayer(Node& root, int layer) { root.SetLayerOfTree(layer); }

// With nothing due, a press pays nothing and swaps the claim buttons for the close button.
void LoginRewardUIPanel::RewardButtonClick() { isReward ? Claim(false) : OfferClaimOrClose(false); }

void LoginRewardUIPanel::DoubleRewardButtonClick() {
    AdvertisingVideoController::Play({.adsType = kDoubleVideo,
                                      .scene = RewardADScene::Login_Reward,
                                      .rewarded = {this, [this] { PlayVideoRewards(); }},
                                      .notReady = {this, [this] { FilailTap(); }},
                                      .hidden = {this, [this] { HideReward(); }},
                                      .displayFailed = {this, [this] { DisplayFilailReward(); }}});
}

void LoginRewardUIPanel::PlayVideoRewards() { Claim(true); }

void LoginRewardUIPanel::FilailTap() {
    KeepClaimOpen();
    RestartNotice(goTips);
}

// A video also closes after it has paid, and that must not open the claim again.
void LoginRewardUIPanel::KeepClaimOpen() { isReward = !IsClaimedToday(); }

void LoginRewardUIPanel::Claim(bool doubled) {
    GameCacheData& cache = *GameCacheData::Instance;
    // As when the date was set back with the calendar open. The player still needs a way out.
    if (IsClaimedToday()) return OfferClaimOrClose(false);
    isReward = false;
    ShowClaimButtons(false);
    // Stored before anything is granted: from here on a second claim stops at the check above, and
    // KeepClaimOpen finds nothing due when the video closes.
    cache.SetLoginReward(DayStamp::Today());
    // Read before the count moves on. For the third claim index is 2, the card is redrawn with 3
    // days claimed, and analytics gets 3.
    const int index = cache.GetLoginRewardUnlockNumber();
    cache.SetLoginRewardUnlockNumber();

    const LandReward* day = LoginBonusData(index);
    const std::string kind = KindOf(day);
    // A card registers itself when its place in the week matches the count, so day is not null
    // when there is a card to redraw.
    if (loginRewardItem) loginRewardItem->Init(index, *this, index + 1, *day);
    if (!kind.empty()) Grant(*day, doubled);
    if (isAuto) cache.AutoLoginUIPanelTimer = DayStamp::Today();
    AnalyticsUtility::Track_Login_Bonus(index + 1, kind);
    // Otherwise it closes when the coins arrive.
    if (kind.empty()) Hide();
}

void LoginRewardUIPanel::Grant(const LandReward& day, bool doubled) {
    // The video doubles the gold alone: a day with 50 pays 100, while its cat or song is given
    // once.
    const int gold = day.diamondNumber * (doubled ? 2 : 1);
    switch (day.landRweardType) {
        case LandRweardType::Role: GrantCat(day); break;
        case LandRweardType::Music: GrantSong(day); break;
        default: Celebrate().ShowGold(day.head, gold);
    }
    // Cats and songs come through here too, since the arrival of the coins is what closes the
    // panel.
    GrantGold(
        {.amount = gold, .source = "LoginFree", .doubled = doubled, .onArrived = {this, [this] { LoginAction(); }}});
}

}  // namespace qv
