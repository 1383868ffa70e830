/*
 * Shows one offer at a time and hands over its prize after a video. AutoTrue renews the daily
 * counts and tells whether an offer may open. AutoShow then draws a song and a role, and one of
 * the Offer methods sets pushDatas, which later tells PlayVideoRewards what to grant. Closing,
 * winning and finding nothing to offer all go through Hide, which moves the pop-up queue on if the
 * panel was opened automatically.
 */
#include "features/offers/PushUIPanel.h"

#include "features/offers/OfferTally.h"
#include "features/prizes/Celebration.h"
#include "features/prizes/PrizeView.h"
#include "features/unlocking/SongPrize.h"
#include "platform/core/Random.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "services/ads/AdvertisingVideoController.h"
#include "services/analytics/AnalyticsUtility.h"
#include "shell/language/Utilitys.h"
#include "shell/state/Cache.h"
#include "shell/state/DayStamp.h"
#include "texts/prizes.h"
#include "ui/currency/GoldGrant.h"
#include "ui/home/InternalStartPlayUIPanel.h"
#include "ui/popups/AutoUIPanelController.h"
#include "ui/rating/RateUsUIPanel.h"
#include "ui/root/InternalUIRootUIPanel.h"
#include "ui/root/ScreenHelpers.h"
#include "ui/spectrum/PreviewControls.h"
#include "ui/spectrum/SongPreview.h"

namespace qv {
namespace {

// The places of the offers in their list.
enum Row { kRoleRow, kSongRow, kGoldRow };

// AutoTrue applies this to cold starts and later visits separately, so songs can come up to ten
// times a day, and roles likewise.
constexpr int kOffersOfAKindPerDay = 5;
constexpr const char* kVideo = "AdPackage";
constexpr const char* kSource = "Package";

// How often each kind was offered today.
Pref<int>& GoldOffers(bool isColdStart) { return isColdStart ? Cache().PushGoldNumber : Cache().PushGoldNumberHome; }
Pref<int>& SongOffers(bool isColdStart) { return isColdStart ? Cache().PushMusicNumber : Cache().PushMusicNumberHome; }
Pref<int>& RoleOffers(bool isColdStart) { return isColdStart ? Cache().PushRoleNumber : Cache().PushRoleNumberHome; }

}  // namespace

void PushUIPanel::OnStart() {
    BindClick(adButton, this, &PushUIPanel::AdButtonClick);
    BindClick(closeButton, this, &PushUIPanel::CloseButtonClick);
    BindClick(previewControls->playButton, this, &PushUIPanel::PlayButtonClick);
}

// Once the date is stored, further calls that day return early and leave the counts alone.
// AutoTrue is the one caller, so it has to run before the day's first AutoShow, or that offer is
// added to the old counts.
void PushUIPanel::TimeData() {
    if (DayStamp::IsToday(countedOn_.Get())) return;
    countedOn_ = DayStamp::Today();
    for (const bool isColdStart : {true, false}) {
        for (const auto offers : {GoldOffers, SongOffers, RoleOffers}) offers(isColdStart) = 0;
    }
    Cache().PushAdsShowAppOpenNumber = 0;
    Cache().PushAdsShowBackNumber = 0;
}

bool PushUIPanel::AutoTrue(int type, bool isColdStart) {
    TimeData();
    switch (type) {
        // Gold is kept for later home visits, once a day.
        case 1: return !isColdStart && GoldOffers(false) < 1;
        case 2: return SongOffers(isColdStart) < kOffersOfAKindPerDay && Cache().GetMusicCount();
        case 3: return RoleOffers(isColdStart) < kOffersOfAKindPerDay && Cache().GetRoleVehiclesCount();
        default: return false;
    }
}

// Checks no daily limit itself; that is AutoTrue's part. The prizes are drawn before an offer is
// chosen, because a song or role is offered only if the draw found one.
void PushUIPanel::AutoShow(LandRweardType landRweardType, bool isColdStart, bool automatic) {
    OfferTally::UseTurn();
    AnalyticsUtility::Track_Ads_Show(kVideo);
    isAuto = automatic;
    SetActive({goGold, goSong, goRole, goTips}, false);
    node().SetActive(true);
    // Cleared so that the last offer can't pass for the current one: a null pushDatas at the end
    // means that nothing was offered.
    pushDatas = nullptr;
    imageName.clear();
    DrawPrizes();

    if (landRweardType == LandRweardType::Diamond) OfferGold(isColdStart);
    if (landRweardType == LandRweardType::Music && musicInfoItem) OfferSong(isColdStart);
    if (landRweardType == LandRweardType::Role && roleAssets) OfferRole(isColdStart);
    // An empty card is not worth a video.
    pushDatas ? preview->Open() : Hide();
}

// Draws afresh for each opening. A prize stays null if the table has no row of its kind, and with
// several rows of a kind the last draw counts.
void PushUIPanel::DrawPrizes() {
    musicInfoItem = nullptr;
    roleAssets = nullptr;
    for (const PushDatas& row : Cache().pushDatas) {
        if (row.landRweardType == LandRweardType::Music) musicInfoItem = Cache().GetRandomNotUnlockedMusic();
        if (row.landRweardType != LandRweardType::Role) continue;
        const RoleOffer drawn = Cache().GetRandomNotUnlockedRole();
        roleAssets = drawn.record;
        roleType = static_cast<RoleKind>(drawn.kind);
    }
}

void PushUIPanel::OfferGold(bool isColdStart) {
    // The Offer methods find their row by place, but PlayVideoRewards goes by the type inside it.
    // The list must therefore keep the order role, song, gold, and at() throws if it is too short.
    pushDatas = &Cache().pushDatas.at(kGoldRow);
    goGold->SetActive(true);
    goldText->text = Utilitys::Format("+{0}", pushDatas->goldNumber);
    // The count is raised before it is passed, so this offer is included in the number reported.
    OfferTally::Count("AdPackageGold", isColdStart, ++GoldOffers(isColdStart));
}

void PushUIPanel::OfferSong(bool isColdStart) {
    pushDatas = &Cache().pushDatas.at(kSongRow);
    previewControls->Fail();
    goSong->SetActive(true);
    imageName = musicInfoItem->musicPath;
    UIRoot().GetInternalStartUIPanel()->IconImage(imageName, headMusic);
    nameText->text = musicInfoItem->musicName;
    OfferTally::Count("AdPackage", isColdStart, ++SongOffers(isColdStart));
}

void PushUIPanel::OfferRole(bool isColdStart) {
    pushDatas = &Cache().pushDatas.at(kRoleRow);
    goRole->SetActive(true);
    headRole->sprite = roleAssets->Head;
    roleKindText->text = Utilitys::GetInfoById(roleType == RoleKind::Cat ? Text::PrizeCat : Text::PrizeBoard);
    OfferTally::Count("AdPackageSkin", isColdStart, ++RoleOffers(isColdStart));
}

void PushUIPanel::Hide() {
    preview->Close();
    node().SetActive(false);
    UIRoot().GetInternalStartUIPanel()->ReleaseLoadIcon(imageName);
    // The mark is set before the rating page opens, so this prompt comes once, after the third
    // level.
    if (Cache().PlayLevelNumber == 3 && Cache().RateUsNumber == 0) {
        Cache().RateUsNumber = 1;
        UIRoot().GetRateUsUIPanel()->Show(false);
    }
    // An offer opened by hand must not advance the queue.
    if (isAuto) AutoUIPanelController::Instance.NextAutoUIPanel();
}

void PushUIPanel::PlayButtonClick() { previewControls->Play(*preview, musicInfoItem->musicPath); }

void PushUIPanel::AdButtonClick() {
    // Stops the song first, so that it doesn't play on under the video.
    preview->Stop();
    previewControls->Fail();
    AdvertisingVideoController::Play({.adsType = kVideo,
                                      .scene = RewardADScene::Push_Reward,
                                      .rewarded = {this, [this] { PlayVideoRewards(); }},
                                      .notReady = {this, [this] { FilailTap(); }}});
}

void PushUIPanel::FilailTap() { RestartNotice(goTips); }

void PushUIPanel::PlayVideoRewards() {
    // Hide itself clears neither pushDatas nor the drawn prizes, which the switch below still
    // needs.
    Hide();
    switch (pushDatas->landRweardType) {
        case LandRweardType::Diamond:
            Celebrate().ShowGold(pushDatas->head, pushDatas->goldNumber);
            return GrantGold({.amount = pushDatas->goldNumber, .source = kSource, .from = goldRect});
        case LandRweardType::Music:
            Celebrate().ShowSong(musicInfoItem->musicName, headMusic->sprite);
            // Reports scene 1 in place of the default 2.
            return WinSong(musicInfoItem->musicPath, "AdPackage", 1);
        case LandRweardType::Role: return GrantRole();
        default: return;
    }
}

void PushUIPanel::GrantRole() {
    const Belonging prize(*roleAssets, roleType);
    // Win goes before Wear, so that the role is won before it is put on.
    prize.Win({kSource});
    prize.Wear({kSource});
    Celebrate().ShowRole(*roleAssets, roleType);
}

// Puts each index into a pool as often as its weight and picks one entry. Weights {2, 0, 3} give
// 0, 0, 2, 2, 2, so index 0 has two chances in five and index 2 has three. Negative weights count
// as 0. The pool grows with the sum of the weights, so they should stay small.
int PushUIPanel::RandomNum(const std::vector<int>& rate) {
    std::vector<int> pool;
    for (int i = 0; i < std::ssize(rate); ++i) pool.insert(pool.end(), std::max(rate[i], 0), i);
    return pool.empty() ? -1 : pool[Random::Int(0, static_cast<int>(pool.size()))];
}

}  // namespace qv
