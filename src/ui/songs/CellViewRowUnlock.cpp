/*
 * Takes a song card from a tap to the next level. An unlocked song goes straight through PlayGame,
 * while a locked one is first paid for with gold, diamonds or a video. Each way of paying ends in
 * StartSong, which stores the unlock, closes the song list and switches level. Debug mode takes
 * the same path without the payment.
 */
#include "run/controller/BaseGameController.h"
#include "services/ads/AdvertisingVideoController.h"
#include "services/analytics/AnalyticsUtility.h"
#include "shell/loading/LoadingUIPanel.h"
#include "shell/startup/GameManager.h"
#include "shell/startup/Launch.h"
#include "shell/state/Cache.h"
#include "ui/currency/GoldUIPanel.h"
#include "ui/currency/TokensUIPanel.h"
#include "ui/root/InternalUIRootUIPanel.h"
#include "ui/root/ScreenHelpers.h"
#include "ui/songs/CellViewRow.h"
#include "ui/songs/NewMusicListUIPanel.h"

namespace qv {
namespace {

using Vantelo::Kv::GameManager;
using Vantelo::Kv::Launch;

// How analytics numbers this screen, and leaving a level for another song.
constexpr int kSongListScene = 1;
constexpr int kQuitForAnotherSong = 3;

void ReportUnlock(const std::string& song, const char* paidWith) {
    AnalyticsUtility::Unclock_Suc(song, paidWith, kSongListScene, GameManager::IsInstallDay());
}

void ReportFailure(const std::string& song, const char* paidWith) {
    AnalyticsUtility::Unclock_Fail(song, paidWith, kSongListScene, GameManager::IsInstallDay());
}

void StartSong(const std::string& song, bool unlock) {
    // Taken before SetPlayMusic, because the quit report and SpecialNextMusicID are about the song
    // being left, not the one chosen.
    const std::string left = Cache().PlayerPlayMusicID();
    AnalyticsUtility::Track_Level_Quit(left, kQuitForAnotherSong, Cache().playLevelType);
    Cache().SpecialNextMusicID = left;
    Cache().SpecialNextMusicNone = "null";
    Cache().SetPlayMusic(song);
    AnalyticsUtility::Track_Level_In(song, GameManager::IsInstallDay(), "home_select", "Normal");
    if (unlock) Cache().SetMusicUnlock(song, 1);

    UIRoot().GetNewMusicListUIPanel()->HideButtonClick(false);
    Vantelo::Kv::LoadingUIPanel::Instance->Show(false);
    BaseGameController::theCtrl->GoNextLevel();
    // Has to come after HideButtonClick, which clears this field.
    Cache().selectedMusicItmeID = song;
}

}  // namespace

void CellViewRow::PlayGame(bool isNew) {
    // An unlock is stored only for a song that has just been paid for; playing an unlocked one
    // again writes nothing.
    if (isUnlock || isNew) StartSong(musicID, isNew);
}

void CellViewRow::TokenUnlockButtonClick(bool isGold, int number) {
    if (!IsForSale()) return;
    if (Launch::IsDebug()) return PlayGame(true);
    if (isGold) return BuyWithGold(number);
    BuyWithDiamonds(number);
}

void CellViewRow::BuyWithGold(int price) {
    // A balance equal to the price is enough: 500 gold buys a song for 500, while 499 brings up
    // the notice and the gold panel and leaves the balance alone.
    if (Cache().PlayerGold() < price) {
        RestartNotice(goGoldTips);
        ReportFailure(musicID, "Coins");
        UIRoot().GetGoldUIPanel()->Init(true);
        return;
    }
    const int balance = Cache().PlayerGoldUpdate(IncreaseOrDecrease::Decrease, price);
    UIRoot().GetTokensUIPanel()->UpDateCurrencyData();
    AnalyticsUtility::Track_Coins_Use(balance, kSongListScene, price, "UnlockLevel", musicID);
    PlayGame(true);
    ReportUnlock(musicID, "Coins");
}

void CellViewRow::BuyWithDiamonds(int price) {
    // The same test as for gold, but a shortage ends with the report.
    if (Cache().PlayerDiamond() < price) return ReportFailure(musicID, "Diamond");
    const int balance = Cache().PlayerDiamondUpdate(IncreaseOrDecrease::Decrease, price);
    AnalyticsUtility::Diamond_Use(balance, price, kSongListScene, "UnlockLevel", musicID);
    PlayGame(true);
    ReportUnlock(musicID, "Diamond");
}

void CellViewRow::PlayVideoAdvertisementClick() {
    if (!IsForSale()) return;
    // The card may be showing another song by the time the video ends.
    const auto reward = [song = musicID] {
        ReportUnlock(song, "Ad");
        StartSong(song, true);
    };
    if (Launch::IsDebug()) return reward();
    // The failure callback keeps its own copy of the id for the same reason as the reward. The
    // notice belongs to the card and not to a song, so it needs none.
    AdvertisingVideoController::Play({
        .adsType = "AdUnlockLevel1",
        .scene = RewardADScene::Unlock_Main_Level,
        .rewarded = {this, reward},
        .notReady = {this, [this] { RestartNotice(goTips); }},
        .displayFailed = {this, [song = musicID] { ReportFailure(song, "Ad"); }},
    });
}

}  // namespace qv
