/*
 * Sets up the root that a level's screens hang from, and tells where a layer or a point lies.
 * OnCreate publishes the instance that UIRoot() dereferences without a check, so it has to run
 * before anything asks for a screen. Init then needs the canvas among the node's parents, and
 * makes the currency bar straight away rather than at its first use.
 */
#include "ui/root/InternalUIRootUIPanel.h"

#include "platform/widgets/Canvas.h"
#include "run/controller/GameControllerForRuntime.h"
#include "ui/currency/TokensUIPanel.h"
#include "ui/home/InternalStartPlayUIPanel.h"
#include "ui/pause/StopUIPanel.h"
#include "ui/result/SettlementUIPanel.h"
#include "ui/revive/DeathUIPanel.h"

namespace qv {

void InternalUIRootUIPanel::OnCreate() { Instance = this; }

void InternalUIRootUIPanel::Init(Ref<GameControllerForRuntime> controller) {
    gameControllerForRuntime = controller;
    // Null keeps the root under its present parent: it is only stretched and scaled to 1.
    ResetRectTransform(node(), UIPanelType::Null);
    UICanvas = node().GetInParents<Canvas>();
    GetTokensUIPanel()->Init();
}

bool InternalUIRootUIPanel::GetAllInternalUIPanelIsShow() {
    // The accessors make whichever of the four does not exist yet, so merely asking can
    // instantiate screens.
    const Component* blocking[] = {GetDeathUIPanel(), GetStopUIPanel(), GetInternalStartUIPanel(),
                                   GetSettlementUIPanel()};
    return std::ranges::none_of(blocking, [](const Component* screen) { return screen->node().IsActiveInHierarchy(); });
}

Node* InternalUIRootUIPanel::LayerNode(UIPanelType type) const {
    switch (type) {
        case UIPanelType::Normal: return normalUIPanelParent;
        case UIPanelType::Permanent: return permanentUIPanelParent;
        case UIPanelType::Notification: return notificationUIPanelParent;
        case UIPanelType::Null: break;
    }
    return nullptr;
}

void InternalUIRootUIPanel::ResetRectTransform(Node& go, UIPanelType type) {
    if (Node* layer = LayerNode(type)) go.SetParent(layer);
    go.Stretch().SetLocalScale(1);
}

Vec2 InternalUIRootUIPanel::GetPosition(Vec3 vec) const {
    // Without a canvas every point maps to the origin.
    return UICanvas ? Vec2(UICanvas->node().ToLocal(vec)) : Vec2(0);
}

}  // namespace qv
