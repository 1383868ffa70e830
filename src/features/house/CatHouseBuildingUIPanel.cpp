/*
 * Runs the cat house screen as a whole: entering and leaving, the scroll position and the motion
 * of the two sheets. Show gives each floor the former star count and a link to the next floor,
 * then starts the first one, and the floors pass control on among themselves. Both sheets come in
 * through UIListViewAnimatorStart, which locks scrolling until UIListViewAnimatorEnd releases it.
 * The star count left in the cache ties one visit to the next.
 */
#include "features/house/CatHouseBuildingUIPanel.h"

#include "features/house/BuildItem.h"
#include "features/house/BuildLoading.h"
#include "features/house/CatHouseFloor.h"
#include "features/house/CatRoleItem.h"
#include "features/house/CatsItem.h"
#include "features/house/HouseRules.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/scrolling/ScrollView.h"
#include "shell/state/Cache.h"
#include "ui/currency/TokensUIPanel.h"
#include "ui/home/InternalStartPlayUIPanel.h"
#include "ui/root/InternalUIRootUIPanel.h"
#include "ui/root/ScreenHelpers.h"
#include "ui/sound/AudioUIPanel.h"

namespace qv {
namespace {

using Panel = CatHouseBuildingUIPanel;

constexpr float kScrollSeconds = 0.25f;
constexpr float kSlideSeconds = 0.2f;

// Floors lie 650 apart, so floor 1 gives y = -160 and floor 3 gives -160 - 1300 = -1460.
Vec3 ContentPosition(int floor) { return {0, Panel::kFirstFloorY - Panel::kFloorHeight * (floor - 1), 0}; }

}  // namespace

void Panel::OnStart() {
    BindClick(closeButton, this, &Panel::CloseButtonClick);
    BindClick(closeDownButton, this, &Panel::CloseDownButtonClick);
    BindClick(closeRoleListButton, this, &Panel::CloseRoleListButtonClick);
    BindClick(roleGoldButton, this, &Panel::RoleGoldButtonClick);
    BindClick(adButton, this, &Panel::AdButtonClick);
    BindClick(noButton, this, &Panel::TipsNoButtonClick);
    BindClick(yesButton, this, &Panel::TipsYesButtonClick);
}

void Panel::Show() {
    UIRoot().GetAudioUIPanel()->PlayBGAudio();
    UIRoot().GetTokensUIPanel()->ShowBuildStar();
    Cache().HideBanner();
    SetActive({goDown, goRoleList, goGoldTips, goAdTips, goTips}, false);
    node().SetActive(true);
    scrollRect->vertical = true;

    // All floors must be initialised before the first is started below, because that call can run
    // through the whole chain at once.
    for (std::size_t i = 0; i < allFloor.size(); ++i) {
        CatHouseFloor* next = i + 1 < allFloor.size() ? allFloor[i + 1].Pointer() : nullptr;
        allFloor[i]->Init(*this, Cache().GetCatHouseBuildingData(allFloor[i]->floor), next, Cache().BuildStarNumber);
    }
    // Comes before UpdateLockData, which can start the guide straight away; the guide scrolls to
    // floor 1 and must have the last word.
    ScrollTo(FirstFloorInView());
    allFloor.front()->UpdateLockData();
    if (House::IsGuiding()) HoldForGuide();
    // Moved up last, since the floors and FirstFloorInView need the former count. With 5 kept and
    // 9 earned, the bars run from 5 to 9 now, and the next visit finds no difference to animate.
    Cache().BuildStarNumber = Cache().GetStarNumber();
}

// New stars are shown going towards the first floor that is still closed.
int Panel::FirstFloorInView() const {
    if (Cache().BuildStarNumber == Cache().GetStarNumber()) return 1;
    const auto closed = std::ranges::find_if(allFloor, [](const auto& storey) { return !storey->IsOpen(); });
    return closed == allFloor.end() ? 1 : (*closed)->floor;
}

void Panel::ScrollTo(int floor) {
    scrollRect->StopMovement();
    content->SetLocalPosition(ContentPosition(floor));
}

void Panel::CloseButtonClick() {
    UIRoot().GetInternalStartUIPanel()->ShowHideHand(true);
    UIRoot().GetTokensUIPanel()->HideBuildStar();
    UIRoot().GetBuildLoading()->Show(false);
    Cache().ShowBanner("AdStart", Cache().PlayerPlayMusicID());
    node().SetActive(false);
    // The list is emptied as the cards are destroyed, and an empty list is what makes
    // ShowRoleListUI build new cards on the next visit.
    for (CatRoleItem* card : std::exchange(allCatRoleItem, {})) card->node().Destroy();
}

void Panel::UIListViewAnimatorStart(int floor, bool isDown) {
    scrollRect->vertical = false;
    scrollRect->StopMovement();
    // The scroll starts the slide when it completes, so all three are stopped; otherwise a slide
    // from an earlier call could go on moving its sheet during this one.
    for (const Tween& slide : {aniatorStart, aniatorStartDown, aniatorStartRoleList}) slide.Kill();

    aniatorStart = Tween::Move(*content, ContentPosition(floor), kScrollSeconds).Eased(Ease::OutQuad);
    // The sheet waits for the scroll to end, so it is in place after 0.25 + 0.2 = 0.45 seconds.
    // The guide follows after that, when its target has stopped moving.
    aniatorStart.OnComplete([this, isDown] {
        Node& sheet = isDown ? *downRectTransform : *roleListRectTransform;
        Tween& slide = isDown ? aniatorStartDown : aniatorStartRoleList;
        slide = Tween::Move(sheet, {0, kSheetInY, 0}, kSlideSeconds).Eased(Ease::OutQuad);
        slide.OnComplete([this, isDown] { isDown ? DownGuide() : CatsGuide(); });
    });
}

void Panel::UIListViewAnimatorEnd() { scrollRect->vertical = !House::IsGuiding(); }

CatHouseFloor* Panel::GetCatHouseFloor(int floor) const {
    const auto found = std::ranges::find(allFloor, floor, [](const auto& storey) { return storey->floor; });
    return found == allFloor.end() ? nullptr : found->Pointer();
}

int Panel::GetFunishEndSunNumber() const {
    int total = 0;
    for (const CatHouseFloor* storey : allFloor) {
        // Each comparison adds 0 or 1, whichever option was chosen: two filled slots and one
        // seated cat make 3.
        for (const BuildItem* slot : storey->buildItems) total += slot->GetSelectedFurnitureTypeNumber() != 0;
        for (const CatsItem* seat : storey->catsItem) total += seat->GetCatsSelectedTypeNumber() != House::kNobody;
    }
    return total;
}

Sprite Panel::Find(const Sprites& sprites, const std::string& name) {
    const auto found = sprites.find(name);
    // An unknown name gives a default Sprite, not an error.
    return found == sprites.end() ? Sprite() : found->second;
}

}  // namespace qv
