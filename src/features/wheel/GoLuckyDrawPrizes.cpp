/*
 * Chooses what the boxes offer and hands over what a draw has won. `FillBoxes` picks the song and
 * the cat or board, and stores their names so that the same offer can return the next time. When a
 * spin ends, `TokenAnimator` pays the box in `_index`, or goes through `RewardData` if that box is
 * a gift or has nothing left to offer; both ways end in `Grant`. The offers are shared through
 * `datatableLevel` and `roleOrTail`, which may be null, so a song or role box must pass `IsEmpty`
 * before it reaches `Grant`.
 */
#include "features/prizes/PrizeView.h"
#include "features/unlocking/SongPrize.h"
#include "features/wheel/GoLuckyDraw.h"
#include "platform/core/Random.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "shell/language/Utilitys.h"
#include "shell/state/GameCacheData.h"
#include "shell/tables/AssetUtility.h"
#include "ui/currency/GoldGrant.h"
#include "ui/currency/TokensUIPanel.h"
#include "ui/root/InternalUIRootUIPanel.h"

namespace qv {
namespace {

constexpr const char* kSource = "LuckySpin";
constexpr PrizePage kPage{.name = kSource, .reportsBoardsAsCats = true};

const std::vector<GoLuckyDrawData>& Boxes() { return GameCacheData::Instance->goLuckyDrawRewards; }

// Null in gives null out, so a lookup that found no record counts like a role already owned.
const RoleAssets* IfLocked(const RoleAssets* role, RoleKind kind) {
    return role && !Belonging(*role, kind).IsUnlocked() ? role : nullptr;
}

}  // namespace

void GoLuckyDraw::FillBoxes() {
    giftBoxImage = Boxes().at(WheelBox::kGift).icon;
    for (std::size_t i = 0; i < std::min(Boxes().size(), boxList.size()); ++i) {
        const GoLuckyDrawData& box = Boxes()[i];
        switch (box.type) {
            case GoLuckyDrawDataType::Gold:
                boxListText[i]->text = Utilitys::Format("x{0}", box.goldNumber);
                allImage[i]->sprite = box.icon;
                break;
            case GoLuckyDrawDataType::Muisc: SetMusicData(); break;
            case GoLuckyDrawDataType::Role: SetRoleData(); break;
            case GoLuckyDrawDataType::GiftBox:
                boxImage->sprite = giftBoxImage;
                boxListText[WheelBox::kGift]->node().SetActive(false);
                break;
        }
    }
}

// A song stays on offer until it is the player's, by whatever way.
void GoLuckyDraw::SetMusicData() {
    const GameCacheData& cache = *GameCacheData::Instance;
    datatableLevel = cache.GetMusicInfoItem(offeredSong_);
    // The stored offer is dropped if its record is missing, disabled or already unlocked; if no
    // other song can be had either, the box takes on the look of a gift.
    if (!datatableLevel || datatableLevel->disable || cache.GetMusicUnlock(offeredSong_) != 0) {
        datatableLevel = cache.GetLuckySpinMusic();
    }
    isMusicOver = !datatableLevel;
    offeredSong_ = isMusicOver ? kNothing : datatableLevel->musicPath;

    Label& title = *boxListText[WheelBox::kSong];
    title.node().SetActive(!isMusicOver);
    allIconHandler.Release();
    musicImage->sprite = isMusicOver ? giftBoxImage : Boxes()[WheelBox::kSong].icon;
    if (isMusicOver) return;
    title.text = datatableLevel->musicName;
    allIconHandler.Load(AssetUtility::GetMusicIconPath(datatableLevel->headSprite),
                        [this](Sprite cover) { musicImage->sprite = std::move(cover); });
}

// So does a cat or a board.
void GoLuckyDraw::SetRoleData() {
    GameCacheData& cache = *GameCacheData::Instance;
    const RoleAssets* cat = IfLocked(cache.GetRoleInfoData(offeredCat_), RoleKind::Cat);
    const RoleAssets* board = IfLocked(cache.GetVehiclesInfoData(offeredBoard_), RoleKind::Board);
    // New candidates are fetched only if neither stored one is still locked.
    if (!cat && !board) {
        cat = cache.GetRoleLuckySpin();
        board = cache.GetTailLuckySpin();
    }
    // Only one may be offered: a 1 drops the cat, anything else the board. The name of the dropped
    // one is stored as `kNothing`, so the next filling finds the same single offer.
    if (cat && board) (Random::Int(0, 2) == 1 ? cat : board) = nullptr;
    offeredCat_ = cat ? cat->Name : kNothing;
    offeredBoard_ = board ? board->Name : kNothing;
    roleOrTail = board ? board : cat;
    roleType = board ? RoleKind::Board : RoleKind::Cat;
    isRoleOver = !roleOrTail;

    boxListText[WheelBox::kRole]->node().SetActive(false);
    roleImage->sprite = isRoleOver ? Sprite() : roleOrTail->Head;
    roleBoxImage->sprite = isRoleOver ? giftBoxImage : Sprite();
}

bool GoLuckyDraw::IsEmpty(int box) const {
    const GoLuckyDrawDataType type = Boxes()[box].type;
    return (type == GoLuckyDrawDataType::Muisc && isMusicOver) || (type == GoLuckyDrawDataType::Role && isRoleOver);
}

void GoLuckyDraw::TokenAnimator() {
    if (Boxes()[_index].type == GoLuckyDrawDataType::GiftBox || IsEmpty(_index)) return RewardData();
    Grant(_index, false);
}

void GoLuckyDraw::RewardData() {
    const int box = odds.DrawFromGift();
    // The gift can draw the song box when no song is left; box 7 then pays instead of box 1, so
    // `Grant` does not meet a null offer.
    Grant(IsEmpty(box) ? WheelBox::kMostGold : box, true);
}

void GoLuckyDraw::Grant(int box, bool isGift) {
    // The copy tells `CloseButton_2Click` later what was paid.
    currentRewardData = Boxes()[box];
    const int gold = currentRewardData.goldNumber;
    switch (currentRewardData.type) {
        case GoLuckyDrawDataType::Gold:
            GrantGold({.amount = gold, .source = kSource, .from = boxList[box]});
            ReportRoll(Utilitys::Format("Diamond{0}", gold), isGift ? "Gift" : "Diamond");
            if (!isGift) {
                wonGoldText->text = Utilitys::Format("+{0}", gold);
                // Gold won straight from its box has its own display and skips the result panel,
                // which gold out of a gift does use.
                return BG_2Number->SetActive(true);
            }
            result->ShowGold(currentRewardData.icon, gold);
            break;
        case GoLuckyDrawDataType::Muisc:
            WinSong(datatableLevel->musicPath, kSource, 2);
            result->ShowSong(datatableLevel->musicName, musicImage->sprite);
            ReportRoll(datatableLevel->musicPath, isGift ? "Gift" : "Song");
            break;
        case GoLuckyDrawDataType::Role:
            Belonging(*roleOrTail, roleType).Win(kPage);
            Belonging(*roleOrTail, roleType).Wear(kPage);
            result->ShowRole(*roleOrTail, roleType);
            ReportRoll(roleOrTail->Name, isGift ? "Gift" : "Skin");
            break;
        case GoLuckyDrawDataType::GiftBox: return;
    }
    bg_2->SetActive(true);
}

void GoLuckyDraw::CloseButton_2Click() {
    if (currentRewardData.type == GoLuckyDrawDataType::Gold) {
        UIRoot().GetTokensUIPanel()->GoldAnimator({UIRoot().GetPosition(result->goldImage_2->node().Position()), 0});
    }
    // A song, cat or board just won is unlocked by now, so filling again replaces it with a new
    // offer.
    FillBoxes();
    bg_2->SetActive(false);
}

}  // namespace qv
