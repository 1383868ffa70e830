/*
 * Sets up the screen that shows how far the next cat has been earned. Each role with a positive
 * SettlementId gets a model and a fur material of its own, stored in two lists under that id, so
 * the panel can pick one cat and fill it. Paws listen for the filled share, and models listen for
 * the ready event. Headings and buttons come in alternatives that share a place, for the panel to
 * choose from.
 */
#include "features/progress/NewSkinUIPanel.h"
#include "features/unlocking/RoleListing.h"
#include "shell/state/GameCacheData.h"
#include "templates/cats/CatModel.h"
#include "templates/cats/ModelView.h"
#include "templates/features/shop/RoleScreens.h"
#include "templates/features/shop/Showroom.h"
#include "templates/kit/AdSpace.h"
#include "templates/kit/Kit.h"
#include "texts/shop.h"

namespace qv {
namespace {

constexpr Vec2 kCatAt{0, 262};
constexpr float kFeetHeight = -0.66f;
constexpr float kCatScale = 0.92f;

void AddShowcase(NewSkinUIPanel& panel, Node& stage, const RoleAssets& role) {
    // Ids count from 1 and may come in any order, so the lists only ever grow. If id 3 comes
    // first, both get three entries and slot 2 is filled; id 1 then fills slot 0 without shrinking
    // them, and slot 1 stays empty until its role turns up. An id of 0 would index before the
    // start, so the caller filters it out.
    const auto count = std::max<std::size_t>(role.SettlementId, panel.settlementLsit.size());
    panel.settlementLsit.resize(count);
    panel.settlementMaterial.resize(count);

    // The fill runs from the feet to the top of the scaled cat, so its bounds use the same
    // constants that place and scale the model below. A separate material per cat keeps one cat's
    // fill from showing on another.
    const MaterialPtr fur = Material::ToonFill(kFeetHeight, kFeetHeight + kCatHeight * kCatScale);
    fur->SetFloat("Gloss", 0.08f);
    Node& showcase = stage.AddChild(role.Name).SetLocalPosition({0, kFeetHeight, 0}).SetLocalScale(kCatScale);
    Animator& cat = AddCatModel(showcase, role.Name, fur);
    // Every model subscribes, so the check keeps those that are not live from being told to play.
    panel.onReady.Add(panel, [&cat] {
        if (cat.IsLive()) cat.Play("End");
    });
    panel.settlementLsit[role.SettlementId - 1] = showcase;
    panel.settlementMaterial[role.SettlementId - 1] = {{fur}};
}

// A paw for each step, lit as the cat fills.
void AddPaws(NewSkinUIPanel& panel, Node& parent, Vec2 at) {
    Node& row = kit::Row(parent, "paws", at, 22);
    for (int step = 0; step < kRoleProgressSteps; ++step) {
        Node& socket = kit::Disc(row, "socket", kit::kWell, {}, 104).node();
        kit::Icon(socket, "paw", "paw", {}, 60).color = Color::White(0.2f);
        // The lit disc lies over a socket with a faint paw, so switching it off uncovers the unlit
        // look.
        Image& lamp = kit::Disc(socket, "lit", Color::White(), {}, 104);
        lamp.gradient = {Color::Hex(0xff9cc6), kit::kPink};
        Node& lit = kit::SpringIn(lamp.node(), 0.08f * static_cast<float>(step));
        kit::Icon(lit, "paw", "paw", {}, 66);
        // The margin of 0.1 keeps rounding from lighting a paw too soon. When share times steps is
        // 2, paws 0 and 1 are lit (2 > 1.1), but paw 2 is not (2 < 2.1).
        panel.onFilled.Add(panel, [&lit, step](float share) {
            lit.SetActive(share * kRoleProgressSteps > static_cast<float>(step) + 0.1f);
        });
    }
}

void AddHeadings(NewSkinUIPanel& panel, Node& root) {
    // The earning and ready headings stand in the same place, each in a group of its own, so the
    // panel swaps them by activating one group.
    panel.goEarning = kit::SoundOnShow(kit::Group(root, "goEarning"), "star");
    kit::SpringIn(kit::Label(*panel.goEarning, "title", Text::NewCatComing, kit::Title, {0, 720}, {980, 0}).node());
    kit::Label(*panel.goEarning, "hint", Text::NewCatHint, kit::Hint, {0, 636}, {980, 0});

    panel.goReady = kit::Group(root, "goReady");
    const auto golden = kit::Title.Colored(kit::Amount.color);
    kit::SpringIn(kit::Label(*panel.goReady, "title", Text::NewCatReady, golden, {0, 720}, {980, 0}).node());
    // Inside the ready group, the fanfare goes off when that heading is shown.
    kit::Fanfare(*panel.goReady, "fanfare", kCatAt);
}

void AddButtons(NewSkinUIPanel& panel, Node& root) {
    constexpr Vec2 kOfferAt{0, -520};
    // Adding the banner's height keeps the way out of the screen clear of the ad strip.
    constexpr Vec2 kLeaveAt{0, -960 + kit::kBannerHeight + 104};
    // The pulse is on the group, so whichever of its two buttons is active beats the same way.
    Node& offer = kit::Pulse(kit::Group(root, "offer", kOfferAt), 1.04f);
    panel.adButton = kit::Button(offer, "adButton", "+20%", kit::Video, {});
    panel.unLock = kit::Button(offer, "unLock", Text::Unlock, kit::Video, {});
    panel.nextLevelButton = kit::Button(root, "nextLevelButton", Text::NewCatNextSong, kit::Go, kLeaveAt);
    panel.noThanks = kit::TextButton(root, "noThanks", Text::NoThanks, kLeaveAt);
    panel.goTapAd = kit::Notice(root, "goTapAd", kOfferAt + Vec2(0, 170));
    panel.goTapUnLock = kit::Notice(root, "goTapUnLock", kOfferAt + Vec2(0, 170));
}

}  // namespace

void BuildNewSkinUIPanel(Node& root) {
    kit::Screen(root, "NewSkinUIPanel");
    auto& panel = root.Add<NewSkinUIPanel>();
    kit::Page(root);
    Showroom::Spotlight(root, kCatAt, 1000);
    Node& stage = AddModelView(root, "showcase", kCatAt, 850);
    // The podium takes the same height as the models' feet, so they stand on it.
    Showroom::Podium(stage, kFeetHeight, 0.66f);
    for (const RoleAssets& role : GameCacheData::Instance->Roles) {
        if (role.SettlementId > 0) AddShowcase(panel, stage, role);
    }

    panel.roleProgressText = kit::Label(root, "roleProgressText", "", kit::Amount.Sized(96), {0, -228}, {600, 0});
    AddPaws(panel, root, {0, -350});
    panel.goSkill = kit::Badge(root, "goSkill", "", kit::kGreen, {356, 90}, {300, 76});
    panel.cotentText = kit::LabelOf(*panel.goSkill, "cotentText");
    AddHeadings(panel, root);
    AddButtons(panel, root);
}

}  // namespace qv
