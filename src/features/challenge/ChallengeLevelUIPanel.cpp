/*
 * Runs the start view of the daily challenge and what both views share: opening, closing, tier
 * marks and the star bar. Show resets the state left by the last opening and then branches to
 * ShowStart or ShowResult. From the start view, a video or an entry already paid for leads to
 * LevelInButton, which switches the cache to challenge mode and loads the song. The cache carries
 * the chosen song, the paid entry and the paid tiers from one opening to the next.
 */
#include "features/challenge/ChallengeLevelUIPanel.h"

#include "features/challenge/ChallengeTiers.h"
#include "features/offers/OfferTally.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "services/ads/AdvertisingVideoController.h"
#include "services/analytics/AnalyticsUtility.h"
#include "shell/loading/LoadingUIPanel.h"
#include "shell/startup/GameManager.h"
#include "shell/state/DayStamp.h"
#include "shell/state/GameCacheData.h"
#include "ui/home/InternalStartPlayUIPanel.h"
#include "ui/popups/AutoUIPanelController.h"
#include "ui/root/InternalUIRootUIPanel.h"
#include "ui/root/ScreenHelpers.h"

namespace qv {

using Challenge = ChallengeLevelUIPanel;
using Vantelo::Kv::GameManager;
using Vantelo::Kv::LoadingUIPanel;

constexpr const char* kEntryVideo = "AdChallenge";

void Challenge::OnStart() {
    BindClick(closeButton, this, &Challenge::CloseButtonClick);
    BindClick(adButton, this, &Challenge::AdButtonClick);
    BindClick(levelInButton, this, &Challenge::LevelInButton);
    BindClick(getNormalButton, this, &Challenge::GetNormalButtonClick);
    BindClick(getDounleButton, this, &Challenge::GetDounleButtonClick);
    BindClick(getButton, this, &Challenge::GetButtonClick);
    BindClick(overCloseButton, this, &Challenge::OverCloseButtonClick);
}

void Challenge::Show(bool isOver, int stars, int type, int count, bool isPop) {
    isAuto = false;
    showType = type;
    star = stars;
    // A result arms two claims, and each is spent by the button that takes it: first the gold,
    // then the grand prize.
    isRewrd = isRewrdGet = isOver;
    isGetDouble = false;
    // A bar still running from an earlier result would go on writing its fill over the new view.
    barTween_.Kill();
    // LightMarkers can turn markers on but not off, so they start dark.
    for (const auto& marker : scoresImageList) marker->SetEnabled(false);
    SetActive({goGet, goStartTips, goEndTips, goGoldShowText}, false);
    SetActive({goBG, goTitle, goStart, musicNameText->node()}, !isOver);
    SetActive({goBGOver, goEnd}, isOver);
    node().MoveToFront();
    node().SetActive(true);

    isOver ? ShowResult(count) : ShowStart(isPop);
    // Comes after ShowResult, which raises the number of paid tiers, so that tiers earned by this
    // run already show their check marks.
    ShowTiers();
}

void Challenge::AutoShow() {
    GameCacheData& cache = *GameCacheData::Instance;
    Show(false, 0, 0, 0, true);
    // Set after Show, which clears it. CloseButtonClick reads it to move on to the next automatic
    // panel.
    isAuto = true;
    ++cache.ChallengeLevelNumber;
    ++cache.pushChallengeLevelNumber;
    OfferTally::UseTurn();
    OfferTally::Count(kEntryVideo, cache.isColdStart, cache.isColdStart ? cache.pushChallengeLevelNumber : 1);
    if (cache.ChallengeLevelDayNumber == 0) cache.ChallengeLevelDayNumber = 1;
    if (cache.ChallengeLevelStartUIShow == 0) cache.ChallengeLevelStartUIShow = 1;
}

void Challenge::Hide() {
    node().SetActive(false);
    if (musicInfoItem) UIRoot().GetInternalStartUIPanel()->ReleaseLoadIcon(musicInfoItem->musicPath);
}

void Challenge::ShowStart(bool isPop) {
    AnalyticsUtility::Track_DailyChallenge_Open(isPop ? "pop" : "start");
    ChooseSong();
    // Without a song neither button shows, which is why LevelInButton can use musicInfoItem
    // unchecked.
    const bool isPaidFor = GameCacheData::Instance->ChallengeLevelAdPlayNumber == 1;
    levelInButton->node().SetActive(musicInfoItem && isPaidFor);
    adButton->node().SetActive(musicInfoItem && !isPaidFor);
    if (adButton->node().IsActive()) AnalyticsUtility::Track_Ads_Show(kEntryVideo);
    musicNameText->text = musicInfoItem ? musicInfoItem->musicName : "";
    if (musicInfoItem) UIRoot().GetInternalStartUIPanel()->IconImage(musicInfoItem->musicPath, musicHead);
    progressImage->fillAmount = ProgressImageNumber();
}

void Challenge::ChooseSong() {
    GameCacheData& cache = *GameCacheData::Instance;
    musicInfoItem = nullptr;
    // The text "null" stands for no saved song, and the date is stamped in that case. Whenever
    // this block leaves musicInfoItem null, a new song is drawn below.
    if (cache.CurrentChallengeLevel == "null") {
        cache.SetChallengeLevelTimeUpdate(DayStamp::Today());
    } else if (!cache.GetChallengeLevelTimeUpdate()) {
        musicInfoItem = cache.GetMusicInfoItem(cache.CurrentChallengeLevel);
    }
    // A newer song table may have withdrawn today's song.
    if (musicInfoItem && !musicInfoItem->disable) return;
    // This may find nothing; the saved song is then left as it was.
    musicInfoItem = cache.GetChallengeLevel();
    if (musicInfoItem) cache.CurrentChallengeLevel = musicInfoItem->musicPath;
}

void Challenge::CloseButtonClick() {
    Hide();
    AnalyticsUtility::Track_DailyChallenge_Close(star, "Quit");
    if (isAuto) AutoUIPanelController::Instance.NextAutoUIPanel();
}

void Challenge::AdButtonClick() {
    AdvertisingVideoController::Play({.adsType = kEntryVideo,
                                      .scene = RewardADScene::Challenge_Level,
                                      .rewarded = {this, [this] { PlayVideoRewards(); }},
                                      .notReady = {this, [this] { FilailTap(); }}});
}

void Challenge::PlayVideoRewards() {
    // Stored so that the next start view can show levelInButton instead of the video.
    GameCacheData::Instance->ChallengeLevelAdPlayNumber = 1;
    LevelInButton();
}

void Challenge::FilailTap() { RestartNotice(goStartTips); }

void Challenge::LevelInButton() {
    GameCacheData& cache = *GameCacheData::Instance;
    const std::string& song = musicInfoItem->musicPath;
    // The quit is logged while the cache still names the former song, so it has to precede
    // SetPlayMusic.
    AnalyticsUtility::Track_Level_Quit(cache.PlayerPlayMusicID(), 3, cache.playLevelType);
    AnalyticsUtility::Track_Level_In(song, GameManager::IsInstallDay(), "challenge", "Challenge");
    AnalyticsUtility::Track_DailyChallenge_Close(star, "Start");
    LoadingUIPanel::Instance->Show(false);
    cache.SetPlayMusic(song);
    cache.SetMusicUnlock(song, 1);
    // Turns challenge mode on before the next level is asked for; LeaveResult sets it back to 0.
    cache.ChallengeLevelPattern = 1;
    BaseGameController::theCtrl->GoNextLevel();
    Hide();
}

// Each tier shows its gold until it is paid, and then a check mark.
void Challenge::ShowTiers() {
    const GameCacheData& cache = *GameCacheData::Instance;
    for (int i = 0; i < ChallengeTiers::kCount; ++i) {
        // Tiers are paid in order, so a stored count of 2 marks the first two.
        const bool isPaid = i < cache.ChallengeLevelRewardNumber;
        duigouLsit[i]->SetActive(isPaid);
        goldTextList[i]->node().SetActive(!isPaid);
        goldTextList[i]->text = std::to_string(cache.challengeLevelDatas.at(i).goldNumber);
    }
}

// The bar's fill for today's best, whose markers it lights.
float Challenge::ProgressImageNumber() {
    const int best = GameCacheData::Instance->GetChallengeLevelMusicStar();
    LightMarkers(ChallengeTiers::Reached(best));
    return ChallengeTiers::BarFill(best);
}

// Runs the bar from the former best up to a better result.
void Challenge::ProgressAnimatorTwo(int count, int stars) {
    // A former best of 4 and a result of 8 run the bar from 0.25 to 0.75, with one marker lit at
    // the start and two at the end.
    progressImage->fillAmount = ChallengeTiers::BarFill(count);
    LightMarkers(ChallengeTiers::Reached(count));
    // Without a better result the bar and markers stay at the former best.
    if (stars <= count) return;
    const auto fillTo = [this, stars](float fill) {
        progressImage->fillAmount = fill;
        // Tiers two and three lie at 0.5 and 1, so their markers light just before the bar gets
        // there. The outer test keeps a result below 3 stars from lighting the first marker at
        // fill 0.
        if (ChallengeTiers::Reached(stars) > 0) LightMarkers(fill < 0.4f ? 1 : fill < 0.9f ? 2 : 3);
    };
    barTween_ = Tween::Value(this, progressImage->fillAmount, ChallengeTiers::BarFill(stars), 1.5f, fillTo)
                    .Eased(Ease::OutQuad);
}

void Challenge::LightMarkers(int count) {
    for (int i = 0; i < count; ++i) scoresImageList[i]->SetEnabled(true);
}

}  // namespace qv
