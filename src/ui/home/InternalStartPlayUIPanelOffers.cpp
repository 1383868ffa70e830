/*
 * Handles the home screen's two video offers, extra hearts and the event song, and the countdown
 * of the dice event. Each offer passes the advertising controller one callback for the reward and
 * one that shows a notice when no video is ready. Covers load into slots held by song name, which
 * Hide releases. OnFrame drives the countdown while the event is on.
 */
#include "features/unlocking/SongPrize.h"
#include "platform/graphics/Texture.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "run/controller/GameControllerForRuntime.h"
#include "services/ads/AdvertisingVideoController.h"
#include "services/analytics/AnalyticsUtility.h"
#include "shell/assets/AssetSlot.h"
#include "shell/language/Utilitys.h"
#include "shell/loading/LoadingUIPanel.h"
#include "shell/startup/GameManager.h"
#include "shell/startup/Launch.h"
#include "shell/state/GameCacheData.h"
#include "shell/tables/AssetUtility.h"
#include "texts/screens.h"
#include "ui/home/InternalStartPlayUIPanel.h"
#include "ui/hud/InternalUIController.h"
#include "ui/root/InternalUIRootUIPanel.h"
#include "ui/root/ScreenHelpers.h"

namespace qv {

using Home = InternalStartPlayUIPanel;
using Vantelo::Kv::GameManager;
using Vantelo::Kv::Launch;
using Vantelo::Kv::LoadingUIPanel;

void Home::PlayVideoButtonClick() {
    AdvertisingVideoController::Play({.adsType = "AdEnergy",
                                      .scene = RewardADScene::Add_Hp,
                                      .rewarded = {this, [this] { PlayVideoRewards(); }},
                                      .notReady = {this, [this] { FilailTap(); }}});
}

void Home::PlayVideoRewards() {
    GameControllerForRuntime& controller = *UIRoot().gameControllerForRuntime;
    InternalUIController& hud = *UIRoot().GetInternalUIController();
    // The button stays in view but cannot be pressed for a second reward. PlayVideoButtonHide
    // removes it and makes it pressable again for its next showing.
    playVideoButton->interactable = false;
    // The controller's count is raised first and then handed to the display, so 3 hearts become 5
    // in both.
    controller.hp += 2;
    hud.HPInit(controller.hp, true);
    hud.isEnergy = true;
    GameCacheData::Instance->isPlayAd = true;
}

void Home::FilailTap() { RestartNotice(goTap); }

Vec2 Home::GetStartLovePos() const { return Vec2(loveTransform->Position()); }

void Home::PlayVideoButtonHide() {
    playVideoButton->node().SetActive(false);
    playVideoButton->interactable = true;
}

void Home::ShowActivitesMusic() {
    activitesMusic = GameCacheData::Instance->GetIntermalStartActivitesMusicInfo();
    activitesButton->node().SetActive(activitesMusic);
    if (!activitesMusic) return;
    activitesMusicName->text = activitesMusic->musicName;
    // The name is kept so that Hide can release the cover under the same key.
    imageName = activitesMusic->musicPath;
    IconImage(imageName, activitesMusicHead);
    AnalyticsUtility::Track_Ads_Show("AdUnlockChris");
}

void Home::ActivitesButtonClick() {
    // A debug launch gets the reward directly, with no video and no click report.
    if (Launch::IsDebug()) return PlayVideoActivitesRewards();
    AnalyticsUtility::Track_Home_Click("ChrisSong");
    AdvertisingVideoController::Play({.adsType = "AdUnlockChris",
                                      .scene = RewardADScene::Activites,
                                      .rewarded = {this, [this] { PlayVideoActivitesRewards(); }},
                                      .notReady = {this, [this] { ActivitesFilailTap(); }}});
}

void Home::PlayVideoActivitesRewards() {
    GameCacheData& cache = *GameCacheData::Instance;
    const std::string& song = activitesMusic->musicPath;
    const bool isNew = GameManager::IsInstallDay();
    // The quit has to be reported before SetPlayMusic, since it reads the current song from the
    // cache and would otherwise name the new one.
    AnalyticsUtility::Track_Level_Quit(cache.PlayerPlayMusicID(), 3, cache.playLevelType);
    cache.MusicUnlockRedPoint = 1;
    WinSong(song, "Ad", 1);
    cache.SetPlayMusic(song);
    AnalyticsUtility::Track_Level_In(song, isNew, "home_select", "Normal");
    cache.ShowBanner("AdStart", song);
    LoadingUIPanel::Instance->Show(false);
    BaseGameController::theCtrl->GoNextLevel();
}

void Home::ActivitesFilailTap() { RestartNotice(goActivitesTips); }

void Home::IconImage(const std::string& name, Ref<Image> image) {
    using Slot = AssetSlot<Texture>;
    const auto slot = std::make_shared<Slot>(ResourceType::Cover, Slot::Report::EndOnly);
    // The map shares ownership of the slot, so it outlives this call while the cover loads. A
    // multimap lets the same song be held more than once.
    allIconHandler.emplace(name, slot);
    slot->Load(AssetUtility::GetMusicIconPath(name), [image](std::shared_ptr<Texture> cover) {
        // The image may be gone by the time the cover arrives, hence the test.
        if (image) image->sprite = Sprite(std::move(cover));
    });
}

// This drops every slot held under the name at once, and does nothing if there is none.
void Home::ReleaseLoadIcon(const std::string& key) { allIconHandler.erase(key); }

void Home::UpdatePlayDiceTime() {
    playDiceTime = Utilitys::GetInfoById(Text::TimeLeft);
    // The text is rebuilt at once, so a change of language shows without waiting for the next
    // refresh.
    if (isPlayDice) ShowDiceCountdown();
}

// The event lasts two weeks, and counts down each by itself.
void Home::ShowDiceCountdown() {
    constexpr int kDay = 24 * 60;
    constexpr int kWeek = 7 * kDay;
    timerPlayDiceNumber = 0;
    // After 3 days, 2 hours and 5 minutes, 4445 minutes have passed and 20160 - 4445 leaves 15715.
    // That is over a week, so 10080 comes off and 5635 remains, shown as 3 days, 21 hours and 55
    // minutes.
    int left = 2 * kWeek - static_cast<int>((Clock::Now() - dateTimePlayDice).Minutes());
    if (left < 1) {
        // Clearing the flag also stops OnFrame from calling here again.
        isPlayDice = false;
        playDiceButton->node().SetActive(false);
        return;
    }
    if (left >= kWeek) left -= kWeek;
    const std::string hours = fmt::format("{:02}", left % kDay / 60);
    const std::string minutes = fmt::format("{:02}", left % 60);
    // Under a day the text is plain hours and minutes; from a day up, the translated format takes
    // the days as well.
    playDiceText->text =
        left < kDay ? hours + ":" + minutes : Utilitys::Format(playDiceTime, left / kDay, hours, minutes);
}

}  // namespace qv
