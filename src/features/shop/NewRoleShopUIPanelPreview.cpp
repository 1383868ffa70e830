/*
 * Builds and switches the figures beside the shop's cards. A cat, a board and a rider on that
 * board are kept at once, and the two show methods turn on either the cat or the board. Creating
 * with isInit takes the record in use and leaves the display to the caller; otherwise the new
 * figure is shown straight away. Both the cat and the board must therefore exist before either
 * show method runs.
 */
#include "features/shop/NewRoleShopUIPanel.h"
#include "features/unlocking/RoleDisplay.h"
#include "run/avatar/RoleHelmet.h"
#include "run/avatar/TailModel.h"
#include "shell/state/GameCacheData.h"

namespace qv {

std::string NewRoleShopUIPanel::GetRoleName(RoleKind tab) const {
    const Ref<Node>& preview = tab == RoleKind::Cat ? goRole : goVehicle;
    return preview ? preview->name : "-1";
}

void NewRoleShopUIPanel::CreateRoleOrVehicle(RoleKind tab, bool isInit, const RoleAssets* roleAssets) {
    tab == RoleKind::Cat ? CreateRole(isInit, roleAssets) : CreateRoleVehicle(isInit, roleAssets);
}

void NewRoleShopUIPanel::CreateRole(bool isInit, const RoleAssets* roleAssets) {
    if (goRole) goRole->Destroy();
    // The record passed in is ignored here, so it may be null when isInit is true.
    if (isInit) roleAssets = GameCacheData::Instance->GetSelectedRoleAssets();
    goRole = AddRoleFigure(*roleAssets, *goParentLeft).SetLocalPosition({0, -0.53f, 0}).SetLocalScale(0.85f);
    if (!isInit) ShowRolePreview();
}

void NewRoleShopUIPanel::CreateRoleVehicle(bool isInit, const RoleAssets* roleAssets) {
    if (goVehicle) goVehicle->Destroy();
    if (isInit) roleAssets = GameCacheData::Instance->GetSelectedVehicleAssets();
    goVehicle = Instantiate(roleAssets->Main, goParentLeft).SetLocalPosition({0, -0.55f, 0}).SetLocalEuler({-90, 0, 0});
    // The name links preview and record: GetRoleName returns it, and cards compare it with their
    // own.
    goVehicle->name = roleAssets->Name;
    goVehicle->SetLayerOfTree(goParentLeft->layer);
    if (auto* tail = goVehicle->Get<TailModel>()) tail->Hide();
    CreateRoleVehicleTwo();
    // On the first build the board stays hidden, as the caller picks the preview to show.
    isInit ? goVehicle->SetActive(false) : ShowVehiclePreview();
}

void NewRoleShopUIPanel::CreateRoleVehicleTwo() {
    if (goVehicleRole) goVehicleRole->Destroy();
    // Stays empty when the board has no place for a rider; ShowVehiclePreview tests for that.
    goVehicleRole = nullptr;
    const auto* helmet = goVehicle->Get<RoleHelmet>();
    if (!helmet || !helmet->goRoleParent) return;
    goVehicleRole = AddRoleFigure(*GameCacheData::Instance->GetSelectedRoleAssets(), *helmet->goRoleParent);
}

void NewRoleShopUIPanel::ShowRolePreview() {
    goVehicle->SetActive(false);
    goRole->SetActive(true);
    onPreviewShown();
}

void NewRoleShopUIPanel::ShowVehiclePreview() {
    goRole->SetActive(false);
    goVehicle->SetActive(true);
    if (auto* helmet = goVehicle->Get<RoleHelmet>()) helmet->Shop();
    // The cat in use may have changed on the other tab since the rider was made, so a differing
    // name calls for a new rider. It must be replaced before it is posed.
    if (goVehicleRole && goVehicleRole->name != GameCacheData::Instance->GetSelectedRole()) CreateRoleVehicleTwo();
    if (goVehicleRole) PoseRoleFigure(*goVehicleRole, "Shop");
    onPreviewShown();
}

}  // namespace qv
