/*
 * Puts together the shop: a turning preview at the top, tabs for cats and boards, and a scrolling
 * grid of cards. The panel receives a function that builds a card in a given node, and calls it
 * for its own items. Its events drive the preview: showing an item makes the model land and ends
 * the previous celebration, while winning one starts a celebration and makes the cat cheer.
 * Notices and the celebration live in a front layer made after the list, so they are drawn above
 * it.
 */
#include "texts/shop.h"

#include "features/shop/NewRoleShopUIPanel.h"
#include "features/shop/RoleItem.h"
#include "features/unlocking/RoleDisplay.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/scrolling/ScrollView.h"
#include "templates/cats/ModelView.h"
#include "templates/features/shop/RoleScreens.h"
#include "templates/features/shop/Showroom.h"
#include "templates/kit/Kit.h"
#include "ui/root/ScreenHelpers.h"
#include "ui/widgets/toggles/UIToggleRoot.h"

namespace qv {
namespace {

constexpr Vec2 kCardSize{318, 396};
constexpr Vec2 kPreviewAt{0, -436};
constexpr float kTabsDepth = 916;

Node& AddBonusBadge(Node& card, std::string name, const std::string& icon, float width, Ref<Label>& amount) {
    // The centre depends on the width so that the left edge stays at -140 on the card: a width of
    // 148 is centred at -66 and one of 108 at -86. The icon is likewise placed from the left edge,
    // and the label gets what remains, 88 or 48 units.
    Node& badge = kit::Panel(card, std::move(name), kit::kInk, {width / 2 - 140, -42}, {width, 50}, 25).node();
    kit::Icon(badge, "icon", icon, {22 - width / 2, 0}, 56);
    // The reference parameter lets the caller name the field that is to hold this label.
    amount = kit::Label(badge, "amount", "", kit::Small.Sized(30).Plain(), {20, 0}, {width - 60, 0});
    return badge;
}

void AddCardButtons(RoleItem& item, Node& card) {
    // The three buttons and the in-use mark share this place, so an item should show one at a
    // time.
    constexpr Vec2 kAt{0, -124};
    constexpr Vec2 kSize{270, 100};
    item.selectButton = kit::Button(card, "selectButton", Text::ShopUse, kit::Go, kAt, kSize);
    item.goldButton = kit::Button(card, "goldButton", "", kit::Price, kAt, kSize);
    item.goldButtonText = kit::LabelOf(*item.goldButton, "goldButtonText");
    item.adButton = kit::Button(card, "adButton", "", kit::Video, kAt, kSize);
    item.adButtonText = kit::LabelOf(*item.adButton, "adButtonText");

    constexpr Color kDeepGreen = Color::Hex(0x0f9457);
    item.goUse = kit::SpringIn(kit::Row(card, "goUse", kAt, 10));
    kit::Icon(*item.goUse, "icon", "check", {}, 42).color = kDeepGreen;
    const auto type = kit::CardTitle.Sized(40).Colored(kDeepGreen);
    kit::Label(*item.goUse, "label", Text::ShopInUse, type, {}, {220, 0}).fitWidth = 220;
}

RoleItem& BuildCard(Node& root) {
    root.name = "RoleItem";
    auto& item = root.Add<RoleItem>();
    // The spring plays on an inner card, which leaves the root still for whatever lays the items
    // out.
    Node& card = kit::SpringIn(kit::Group(root, "card", {}, kCardSize));
    item.bgButton = kit::Hotspot(card, "bgButton", {}, kCardSize);
    Node& face = item.bgButton->node();
    item.goBg = kit::Card(face, "goBg", {}, kCardSize);
    item.goBgUse = kit::Card(face, "goBgUse", {}, kCardSize);
    // This relies on the card having a child called paper with an Image on it, since neither
    // lookup is checked.
    item.goBgUse->Find("paper")->Get<Image>()->gradient = {Color::White(), Color::Hex(0xffefb8)};
    // The frame reaches 9 units past the card on each side. Moving it to the first place among its
    // siblings puts it behind the paper, so only a gold edge shows.
    Node& frame = kit::Panel(*item.goBgUse, "frame", kit::kGold, {}, {}, 48).node().Stretch(-9);
    frame.SetSiblingIndex(0);
    // The portrait keeps above the bonus, which sits on the button's shoulder.
    kit::Glow(face, kit::kViolet.WithAlpha(0.3f), {0, 74}, 280);
    item.head = kit::Picture(face, "head", "", {0, 78}, {216, 216});

    item.goGold = AddBonusBadge(face, "goGold", "coin", 148, item.goldText);
    item.goHp = AddBonusBadge(face, "goHp", "heart", 108, item.hpText);
    item.goUnlock = kit::LockMark(face, "goUnlock");
    item.goRed = kit::RedDot(kit::Group(face, "corner", {-140, 196}), "goRed");
    item.goNew = kit::Badge(face, "goNew", Text::New, kit::kGreen, {-56, 176});
    // The buttons go on the card beside the hotspot and after it, so they lie on top and take
    // their own taps.
    AddCardButtons(item, card);
    return item;
}

// Each model drops onto the podium. A board hovers, so the podium sinks to make room for its wheels.
void AnimatePreview(NewRoleShopUIPanel& shop, Node& podium) {
    Node& stand = *shop.goParentLeft;
    auto& landing = stand.Add<Animator>();
    // The model falls from 0.16 above its place in 0.14 s, but goes on turning from 70 degrees to
    // 0 for the full half second.
    landing.AddState("Land", 0.5f)
        .Offset(stand, {{0, {0, 0.16f, 0}}, {0.14f, {}, Ease::InQuad}})
        .Euler(stand, {{0, {0, 70, 0}}, {0.5f, {}, Ease::OutBack}});
    // The podium's resting position is copied once, while it is still untouched. Measuring from it
    // each time keeps the podium from sinking by another 0.23 with every board shown.
    shop.onPreviewShown.Add(shop, [&shop, &podium, &landing, rest = podium.LocalPosition()] {
        landing.Play("Land");
        // A quick change of item can find the last move still running, and two moves would pull
        // the podium to different heights.
        Tween::KillAll(podium);
        Tween::Move(podium, rest - Vec3(0, shop.uIToggleIndex == RoleKind::Board ? 0.23f : 0, 0), 0.12f);
    });
}

void Cheer(const NewRoleShopUIPanel& shop) {
    const bool isRiding = shop.uIToggleIndex == RoleKind::Board;
    // On the boards tab the cat is the one riding, held in another field. Either may be null, and
    // then there is no cheer.
    Node* cat = isRiding ? shop.goVehicleRole : shop.goRole;
    if (!cat) return;
    PoseRoleFigure(*cat, "End");
    // The kind is captured along with the cat, so switching tabs within the 2.6 s does not change
    // which pose it returns to.
    Tween::After(*cat, 2.6f, [cat, isRiding] { PoseRoleFigure(*cat, isRiding ? "Shop" : "Idle"); });
}

void AddPreview(NewRoleShopUIPanel& shop, Node& top) {
    Showroom::Spotlight(top, kPreviewAt, 820);
    Node& stage = AddModelView(top, "preview", kPreviewAt, 880);
    // Small enough for the tallest hat to stay in the picture when its cat jumps for joy.
    stage.SetLocalPosition({0, -0.05f, 0}).SetLocalScale(0.86f);
    Node& podium = Showroom::Podium(stage, -0.53f, 0.66f);
    shop.goParentLeft = stage.AddChild("goParentLeft");
    // Comes after goParentLeft is assigned, because AnimatePreview dereferences it at once.
    AnimatePreview(shop, podium);
}

void AddTabs(NewRoleShopUIPanel& shop, Node& top) {
    shop.uIToggleRootRoleStopList =
        kit::Tabs(top, "uIToggleRootRoleStopList", {Text::Cats, Text::Boards}, {0, -kTabsDepth});
    Node& tabs = shop.uIToggleRootRoleStopList->node();
    // The tabs are looked up by name in the order of the captions above, so swapping the captions
    // would put the red dots on the wrong tabs.
    shop.goRoleRed = kit::RedDot(*tabs.Find("tab0"), "goRoleRed");
    shop.goRoleVehicle = kit::RedDot(*tabs.Find("tab1"), "goRoleVehicle");
}

}  // namespace

void BuildNewRoleShopUIPanel(Node& root) {
    kit::Screen(root, "NewRoleShopUIPanel");
    auto& shop = root.Add<NewRoleShopUIPanel>();
    kit::Page(root);
    Node& top = kit::Top(root);
    AddPreview(shop, top);
    AddTabs(shop, top);
    shop.closeButton = kit::PageHeader(root, Text::ShopTitle, "closeButton");

    // The list starts 62 below the depth of the tabs, at 978, so the cards do not run under them.
    shop.content = kit::Scroll(root, "list", kTabsDepth + 62, 0).content;
    // Three cards and two gaps make a row of 3 * 318 + 2 * 23 = 1000 units.
    auto& grid = shop.content->Add<GridLayout>(3, kCardSize, Vec2(23, 26));
    grid.padding = {0, 48, 0, 22};
    grid.fitSize = true;

    Node& front = kit::Top(root, "front");
    Node& celebration = kit::Fanfare(front, "celebration", kPreviewAt);
    kit::Streamer(celebration, Text::ShopUnlocked, {0, -330});
    celebration.SetActive(false);
    // Choosing another item ends the celebration of the last one, which would otherwise stay over
    // the new preview.
    shop.onPreviewShown.Add(shop, [&celebration] { celebration.SetActive(false); });
    shop.onWon.Add(shop, [&shop, &celebration] {
        RestartNotice(&celebration);
        Cheer(shop);
    });
    // A card is too small for a notice, so all share these. The one about gold clears the free-gold panel.
    Node& noVideo = kit::Notice(front, "goAdTips", {0, -770});
    Node& noGold = kit::Notice(front, "goGoldTips", {0, -270}, Text::ShopShortOfGold);
    // Each card is pointed to the same two notices, so a message raised by one card replaces that
    // of another instead of adding to it.
    shop.goRoleItem = [&noVideo, &noGold](Node& card) {
        RoleItem& item = BuildCard(card);
        item.goAdTips = noVideo;
        item.goGoldTips = noGold;
    };
}

}  // namespace qv
