/*
 * Holds one card of the card flip: what it shows, whether it can be pressed, and how its prize is
 * paid. A card starts with no prize. The first one pressed fetches its own from the panel, while
 * the others are dealt theirs when it reports back. Showing a prize also remembers the song or
 * role behind it, and the later grant pays exactly that, so a prize must be set before it is
 * granted.
 */
#include "features/cardflip/NewRewardItem.h"

#include "features/cardflip/DailyRewardUIPanel.h"
#include "features/trial/NewRoleOnTrialUIPanel.h"
#include "features/unlocking/Belonging.h"
#include "features/unlocking/SongPrize.h"
#include "platform/motion/Animator.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "services/analytics/AnalyticsUtility.h"
#include "shell/language/Utilitys.h"
#include "shell/state/GameCacheData.h"
#include "shell/state/Pick.h"
#include "shell/tables/AssetUtility.h"
#include "texts/prizes.h"
#include "ui/currency/GoldGrant.h"
#include "ui/root/ScreenHelpers.h"
#include "ui/spectrum/PreviewControls.h"

namespace qv {
namespace {

constexpr PrizePage kPage{.name = "Ticket", .reportsBoardsAsCats = true};
// So much gold counts as the first big win.
constexpr int kBigWin = 3000;

const RewardData& FallbackGold() {
    const auto& rows = GameCacheData::Instance->dailyRewards;
    // The fourth row from the end: with 12 rows, the one at index 8. The table needs at least four
    // rows, and this one has to be gold for SetRewardData to show it.
    return rows.at(rows.size() - 4);
}

}  // namespace

void NewRewardItem::OnCreate() {
    BindClick(rewardButton, this, &NewRewardItem::RewardButtonClick);
    BindClick(previewControls->playButton, this, &NewRewardItem::PlayButtonClick);
}

void NewRewardItem::Init(Ref<DailyRewardUIPanel> panel) {
    dailyRewardUIPanel = panel;
    rewardData.reset();
    // Every card starts open, because the first pick is free.
    IsUnlock = true;
    IsReward = false;
    HideGroups();
    rewardAnimator->Play("FaceDown");
}

void NewRewardItem::HideGroups() { SetActive({headImage->node(), roleHead->node(), goMusic}, false); }

void NewRewardItem::SetRewardData(const RewardData& prize) {
    HideGroups();
    // ShowPrize draws songs, cats and boards itself and answers true for gold without drawing it.
    // Both gold rows and the fallback are therefore drawn by the next line.
    rewardData = ShowPrize(prize) ? prize : FallbackGold();
    if (rewardData->rweardType == RweardType::Gold) ShowGold(*rewardData);
}

bool NewRewardItem::ShowPrize(const RewardData& prize) {
    GameCacheData& cache = *GameCacheData::Instance;
    switch (prize.rweardType) {
        case RweardType::MusicItem: return ShowSong();
        case RweardType::Role: return ShowRole(cache.GetRewardRoleInfo(prize.roleId), Text::PrizeCat);
        case RweardType::Helmet: return ShowRole(cache.GetRewardHelmetInfo(prize.roleId), Text::PrizeBoard);
        default: return true;
    }
}

bool NewRewardItem::ShowSong() {
    // The prize row says only that the card holds a song; which one is settled here.
    const datatable_level* song = Pick::First(GameCacheData::Instance->GetSpecialMusicInfos());
    if (!song) return false;
    // Kept for RewardMusic and for the preview, so the song that is heard is the one that is won.
    musicName = song->musicPath;
    goldNumberText->text = song->musicName;
    goMusic->SetActive(true);
    Fail();
    // The cover arrives through the callback, while the rest of the card is filled in at once.
    iconHandler.Load(AssetUtility::GetMusicIconPath(song->headSprite),
                     [this](Sprite cover) { musicHead->sprite = std::move(cover); });
    return true;
}

bool NewRewardItem::ShowRole(const RoleAssets* role, int textId) {
    if (!role) return false;
    // Cats and boards share this field; the prize's type later tells Grant which of the two it is.
    roleAssets = role;
    roleHead->sprite = role->Head;
    roleHead->node().SetActive(true);
    goldNumberText->text = Utilitys::GetInfoById(textId);
    return true;
}

void NewRewardItem::ShowGold(const RewardData& prize) {
    headImage->sprite = prize.head;
    headImage->node().SetActive(true);
    goldNumberText->text = Utilitys::Format("X{0}", prize.goldNumber);
}

void NewRewardItem::RewardButtonClick() {
    if (!IsUnlock || IsReward) return;
    // Set before the panel hears of the pick: UpdateRewardNumber skips taken cards when it deals,
    // and would otherwise replace this prize.
    IsReward = true;
    // Empty for the first card of an opening alone. The win flag is read here, before Grant can
    // change it.
    if (!rewardData) {
        const bool hasWon = GameCacheData::Instance->FirstDailyReward != 0;
        SetRewardData(hasWon ? dailyRewardUIPanel->FirstRewradData() : dailyRewardUIPanel->GameFirstRewradData());
    }
    Grant();
    rewardAnimator->Play("DailyReward_Pick");
    AnalyticsUtility::Track_Flop_Click(dailyRewardUIPanel->UpdateRewardNumber());
}

void NewRewardItem::Grant() {
    // Judged by the prize after any fallback. A song, cat or board counts, as does gold from 3000
    // up; a cat that turned into 2000 gold does not.
    if (rewardData->rweardType != RweardType::Gold || rewardData->goldNumber >= kBigWin) {
        GameCacheData::Instance->FirstDailyReward = 1;
    }
    switch (rewardData->rweardType) {
        case RweardType::Gold: return RewardGold();
        case RweardType::MusicItem: return RewardMusic();
        case RweardType::Role: return RewardRole();
        case RweardType::Helmet: return RewardHelmet();
        default: return;
    }
}

void NewRewardItem::RewardGold() {
    GrantGold({.amount = rewardData->goldNumber, .source = "ticket", .from = coinsStart});
}

void NewRewardItem::RewardMusic() { WinSong(musicName, kPage.name, 2); }

void NewRewardItem::RewardRole() {
    const Belonging cat(*roleAssets);
    cat.Win(kPage);
    // While the cat on trial is in use, the new one is won but not put on, so the trial goes on.
    if (!NewRoleOnTrialUIPanel::IsTrialCatInUse()) cat.Wear(kPage);
}

void NewRewardItem::RewardHelmet() {
    const Belonging board(*roleAssets, RoleKind::Board);
    board.Win(kPage);
    // The first board becomes the player's only when the selection is first looked up.
    GameCacheData::Instance->GetSelectedVehicleAssets();
    board.Wear(kPage);
}

void NewRewardItem::ShowAnimator() { rewardAnimator->Play("DailyReward_Tips"); }
void NewRewardItem::HideAnimator() { rewardAnimator->Play("DailyReward_Normal"); }

// Goes through the panel, which first puts back the play buttons of all the cards.
void NewRewardItem::PlayButtonClick() { dailyRewardUIPanel->PlayMusic(musicName, *this); }

void NewRewardItem::Fail() { previewControls->Fail(); }

}  // namespace qv
