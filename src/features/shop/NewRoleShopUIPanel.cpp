/*
 * Runs the shop's life from opening to closing. Opening lists both tabs, fills the card grid,
 * builds the previews and sets the red dots; a change of tab refills the same grid and swaps the
 * preview. Cards call back into the panel to replace a preview, refresh the grid after a
 * selection, update a dot or report a video offer. Hiding destroys cards and previews, so the next
 * opening rebuilds them from the cache.
 */
#include "features/shop/NewRoleShopUIPanel.h"

#include <algorithm>

#include "features/shop/RoleItem.h"
#include "services/analytics/AnalyticsUtility.h"
#include "shell/state/GameCacheData.h"
#include "ui/home/InternalStartPlayUIPanel.h"
#include "ui/root/InternalUIRootUIPanel.h"
#include "ui/root/ScreenHelpers.h"
#include "ui/widgets/toggles/UIToggleRoot.h"

namespace qv {
namespace {

// A patch record pads the grid with a row of cards that offer nothing.
RoleList ListTab(RoleKind tab, const std::vector<RoleAssets>& patches) {
    RoleList records = ListShopRoles(tab);
    if (patches.empty()) return records;
    // The same pointer goes in three times. It points into the cache's vector, which must not be
    // reallocated while the list is in use.
    records.insert(records.end(), 3, &patches.front());
    // Marked as seen, or the padding would light the tab's red dot through UpdateRed.
    Belonging(patches.front(), tab).MarkSeen();
    SortByNumber(records);
    return records;
}

const RoleAssets& Selected(RoleKind tab) {
    GameCacheData& cache = *GameCacheData::Instance;
    return *(tab == RoleKind::Cat ? cache.GetSelectedRoleAssets() : cache.GetSelectedVehicleAssets());
}

}  // namespace

void NewRoleShopUIPanel::OnCreate() {
    BindClick(closeButton, this, &NewRoleShopUIPanel::CloseButtonClick);
    uIToggleRootRoleStopList->SetToggleSelect({this, [this](int index) {
                                                   UIToggleRootDataUpdate(static_cast<RoleKind>(index));
                                                   ButtonClickAudio();
                                               }});
}

void NewRoleShopUIPanel::Show() {
    isAdsShow = true;
    node().SetActive(true);
    GameCacheData::Instance->HideBanner();

    uIToggleIndex = RoleKind::Cat;
    InitRole();
    InitVehicle();
    // What is in use is not news; this has to precede the UpdateRed calls below, which look for
    // unseen records.
    for (const RoleKind tab : {RoleKind::Cat, RoleKind::Board}) Belonging(Selected(tab), tab).MarkSeen();

    ShowCards();
    // The tab is already Cat by now, so if the toggle reports this index, UIToggleRootDataUpdate
    // returns early.
    uIToggleRootRoleStopList->SetToggleIndex(0);
    // With true, neither call shows its preview. Both must exist before ShowRolePreview, which
    // touches the cat and the board alike.
    CreateRole(true);
    CreateRoleVehicle(true);
    ShowRolePreview();
    UpdateRed(RoleKind::Cat);
    UpdateRed(RoleKind::Board);
}

void NewRoleShopUIPanel::InitRole() { allRoleList = ListTab(RoleKind::Cat, GameCacheData::Instance->patchRole); }

void NewRoleShopUIPanel::InitVehicle() {
    allVehicleList = ListTab(RoleKind::Board, GameCacheData::Instance->patchTail);
}

void NewRoleShopUIPanel::CloseButtonClick() {
    isAdsShow = true;
    GameCacheData& cache = *GameCacheData::Instance;
    cache.ShowBanner("AdStart", cache.PlayerPlayMusicID());
    Hide();
    // The selection may have changed in the shop, so the start panel sets up its cat anew.
    UIRoot().GetInternalStartUIPanel()->InitRoleNew();
}

void NewRoleShopUIPanel::Hide() {
    node().SetActive(false);
    content->DestroyChildren();
    items.clear();
    allRoleOrVehicleitems.clear();
    goParentLeft->DestroyChildren();
    // GetRoleName tells by an empty reference that there is no preview, and the create methods
    // would otherwise destroy the old nodes again.
    goRole = goVehicle = goVehicleRole = nullptr;
}

void NewRoleShopUIPanel::UIToggleRootDataUpdate(RoleKind tab) {
    if (tab == uIToggleIndex) return;
    // Must be set before ShowCards, because the cards call AdsShow while they are being shown.
    isAdsShow = true;
    uIToggleIndex = tab;
    ShowCards();

    // What was only being looked at on the other tab gives way to what is in use.
    const RoleKind other = tab == RoleKind::Cat ? RoleKind::Board : RoleKind::Cat;
    // If board A is in use and board B was being looked at, going to the cats rebuilds A; if A was
    // still in the preview, nothing is rebuilt.
    if (GetRoleName(other) != Selected(other).Name) CreateRoleOrVehicle(other, true, nullptr);
    tab == RoleKind::Cat ? ShowRolePreview() : ShowVehiclePreview();
}

void NewRoleShopUIPanel::ShowCards() {
    content->SetLocalPosition(Vec3(0));
    RoleVehicleSwitch(uIToggleIndex == RoleKind::Cat ? allRoleList : allVehicleList, Selected(uIToggleIndex).Name);
}

void NewRoleShopUIPanel::RoleVehicleSwitch(const RoleList& records, const std::string& selectedName) {
    while (items.size() < records.size()) items.emplace_back(Instantiate<RoleItem>(goRoleItem, content));
    // Cards are reused across tabs. After 12 cats, a tab of 8 boards takes the first 8 cards and
    // leaves the other 4 hidden, outside this list.
    allRoleOrVehicleitems.assign(items.begin(), items.begin() + std::ssize(records));
    for (RoleItem* card : items) card->node().SetActive(false);
    for (std::size_t i = 0; i < records.size(); ++i) items[i]->Show(*records[i], *this, selectedName, uIToggleIndex);
}

void NewRoleShopUIPanel::UpdateData(RoleKind tab) {
    // The loop covers the cards on display, so the tab passed must be the one that is shown;
    // otherwise they would be compared with the other kind's selection.
    for (RoleItem* card : allRoleOrVehicleitems) card->UpdateData(Selected(tab).Name);
}

void NewRoleShopUIPanel::UpdateRed(RoleKind tab) {
    const bool isCat = tab == RoleKind::Cat;
    const auto isUnseen = [tab](const RoleAssets* record) { return !Belonging(*record, tab).IsSeen(); };
    (isCat ? goRoleRed : goRoleVehicle)->SetActive(std::ranges::any_of(isCat ? allRoleList : allVehicleList, isUnseen));
}

void NewRoleShopUIPanel::AdsShow(RoleKind tab) {
    // The exchange reads the flag and lowers it at once, so of several cards offering a video in
    // one pass, one report is sent.
    if (std::exchange(isAdsShow, false)) AnalyticsUtility::Track_Ads_Show(kShopSale.AdsType(tab));
}

}  // namespace qv
