#include "features/cardflip/NewRewardItem.h"

#include "features/cardflip/DailyRewardUIPanel.h"
#include "features/prizes/Winnings.h"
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

namespace qv {
namespace {

constexpr const char* kPage = "Ticket";
// So much gold counts as the first big win.
constexpr int kBigWin = 3000;

const RewardData& FallbackGold() {
    const auto& rows = GameCacheData::Instance->dailyRewards;
    return rows.at(rows.size() - 4);
}

}  // namespace

void NewRewardItem::OnCreate() {
    BindClick(rewardButton, this, &NewRewardItem::RewardButtonClick);
    BindClick(playButton, this, &NewRewardItem::PlayButtonClick);
}

void NewRewardItem::Init(Ref<DailyRewardUIPanel> panel) {
    dailyRewardUIPanel = panel;
    rewardData.reset();
    IsUnlock = true;
    IsReward = false;
    HideGroups();
    rewardAnimator->Play("FaceDown");
}

void NewRewardItem::HideGroups() { SetActive({headImage->node(), roleHead->node(), goMusic}, false); }

void NewRewardItem::SetRewardData(const RewardData& prize) {
    HideGroups();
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
    const datatable_level* song = Pick::First(GameCacheData::Instance->GetSpecialMusicInfos());
    if (!song) return false;
    musicName = song->musicPath;
    goldNumberText->text = song->musicName;
    goMusic->SetActive(true);
    Fail();
    iconHandler.Load(AssetUtility::GetMusicIconPath(song->headSprite),
                     [this](Sprite cover) { musicHead->sprite = std::move(cover); });
    return true;
}

bool NewRewardItem::ShowRole(const RoleAssets* role, int textId) {
    if (!role) return false;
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
    IsReward = true;
    if (!rewardData) {
        const bool hasWon = GameCacheData::Instance->FirstDailyReward != 0;
        SetRewardData(hasWon ? dailyRewardUIPanel->FirstRewradData() : dailyRewardUIPanel->GameFirstRewradData());
    }
    Grant();
    rewardAnimator->Play("DailyReward_Pick");
    AnalyticsUtility::Track_Flop_Click(dailyRewardUIPanel->UpdateRewardNumber());
}

void NewRewardItem::Grant() {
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

void NewRewardItem::RewardMusic() { WinSong(musicName, kPage); }

void NewRewardItem::RewardRole() {
    const GameCacheData& cache = *GameCacheData::Instance;
    WinRole(*roleAssets, RoleKind::Cat, kPage);
    const bool isOnTrial = cache.NewRoleOnTrialData == 1 && cache.GetSelectedRole() == cache.onTrialName;
    if (!isOnTrial) WearRole(*roleAssets, RoleKind::Cat, kPage);
}

void NewRewardItem::RewardHelmet() {
    WinRole(*roleAssets, RoleKind::Board, kPage);
    // The first board becomes the player's only when the selection is first looked up.
    GameCacheData::Instance->GetSelectedVehicleAssets();
    WearRole(*roleAssets, RoleKind::Board, kPage);
}

void NewRewardItem::ShowAnimator() { rewardAnimator->Play("DailyReward_Tips"); }
void NewRewardItem::HideAnimator() { rewardAnimator->Play("DailyReward_Normal"); }

void NewRewardItem::PlayButtonClick() {
    playButton->node().SetActive(false);
    SetActive({goDowload, PlayMusicRawImage->node()}, true);
    dailyRewardUIPanel->PlayMusic(musicName, this);
}

void NewRewardItem::HidePlayAnimator() { goDowload->SetActive(false); }

void NewRewardItem::Fail() {
    playButton->node().SetActive(true);
    SetActive({goDowload, PlayMusicRawImage->node()}, false);
}

}  // namespace qv
