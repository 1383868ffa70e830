/*
 * Builds the pop-up that offers a cat on trial, back to front: light, fanfare, the model on its
 * podium, then the bonus and the button. The panel component gets references to the two bonus
 * labels and the button as they are made.
 */
#include "features/trial/NewRoleOnTrialUIPanel.h"
#include "shell/state/GameCacheData.h"
#include "templates/cats/CatModel.h"
#include "templates/cats/ModelView.h"
#include "templates/features/shop/RoleScreens.h"
#include "templates/features/shop/Showroom.h"
#include "templates/kit/Kit.h"
#include "texts/shop.h"

namespace qv {

void BuildNewRoleOnTrialUIPanel(Node& root) {
    constexpr Vec2 kCatAt{0, 236};
    kit::Screen(root, "NewRoleOnTrialUIPanel");
    auto& panel = root.Add<NewRoleOnTrialUIPanel>();
    Node& card = kit::Popup(root, Text::TrialTitle, {880, 1260});

    Showroom::Spotlight(card, kCatAt, 680);
    kit::Fanfare(card, "fanfare", kCatAt);
    Node& stage = AddModelView(card, "guest", kCatAt, 720);
    Showroom::Podium(stage, -0.66f, 0.66f);
    // The same height as the podium's top, -0.66; change both together or the cat floats or sinks.
    Node& spot = stage.AddChild("Guest").SetLocalPosition({0, -0.66f, 0}).SetLocalScale(0.88f);
    AddCatModel(spot, GameCacheData::Instance->onTrialName).Play("End");

    Node& bonus = kit::SpringIn(kit::Panel(card, "bonus", kit::kWell, {0, -216}, {560, 150}, 48).node(), 0.25f);
    kit::Wiggle(kit::Icon(bonus, "icon", "coins", {-180, 4}, 140).node());
    // Both labels start empty, for their text is not known here.
    panel.rolePercentText = kit::Label(bonus, "rolePercentText", "", kit::Hint, {70, 40}, {360, 0});
    panel.rolePercentTextTwo = kit::Label(bonus, "rolePercentTextTwo", "", kit::Amount.Sized(72), {70, -24}, {360, 0});

    kit::Label(card, "invitation", Text::TrialInvitation, kit::Hint, {0, -346}, {800, 0});
    // The pulse scales a group round the button, leaving the button's own scale alone.
    panel.closeButton = kit::Button(kit::Pulse(kit::Group(card, "accept", {0, -490}), 1.04f), "closeButton",
                                    Text::TrialAccept, kit::Go, {});
}

}  // namespace qv
