/*
 * Builds the screen where cats are picked from a curved carousel, with the actions for the chosen
 * one at the bottom. The scroll view gets a cell template, a pitch and an interval; each cell
 * carries an animator whose time stands for its place along the arc. Pitch and interval must agree
 * between the cells and the scroller, which is why both take them from the same constants.
 * Alternative buttons and badges are stacked in one spot for the panel and the cells to switch
 * between.
 */
#include "platform/widgets/scrolling/Carousel.h"

#include "features/carousel/NewRoleUIPanel.h"
#include "features/carousel/RoleCarouselCell.h"
#include "features/carousel/RoleCarouselScrollView.h"
#include "templates/features/shop/RoleScreens.h"
#include "templates/kit/AdSpace.h"
#include "templates/kit/Kit.h"
#include "texts/shop.h"

namespace qv {
namespace {

constexpr Vec2 kRowAt{0, -76};
constexpr float kCellPitch = 330;
constexpr float kCellInterval = 0.2f;

void AddBonus(RoleCarouselCell& cell, Node& face) {
    constexpr Vec2 kSize{190, 60};
    // The two grounds share one place and size, and so do the two icons, so a cell should show one
    // of each pair.
    cell.goAttributeType = kit::Group(kit::Bottom(face), "goAttributeType", {0, 50});
    Node& badge = *cell.goAttributeType;
    cell.goAttributeNone = kit::Panel(badge, "goAttributeNone", kit::kInk, {}, kSize, kSize.y / 2).node();
    cell.goAttributeCheck = kit::Panel(badge, "goAttributeCheck", kit::kPink, {}, kSize, kSize.y / 2).node();
    cell.goCrystal = kit::Icon(badge, "goCrystal", "coin", {-66, 0}, 66).node();
    cell.goHp = kit::Icon(badge, "goHp", "heart", {-66, 0}, 66).node();
    cell.attributeText = kit::Label(badge, "attributeText", "", kit::Small.Sized(36).Plain(), {24, 0}, {116, 0});
}

// The cells ride an arc, largest at its top.
Animator& AddScroll(Node& root, Node& rider) {
    // Half the width of the path, chosen so that one interval of time moves a cell by one pitch. A
    // step of 0.2 changes the side by 0.4, and 0.4 * 825 = 330.
    constexpr float kReach = kCellPitch * 0.5f / kCellInterval;
    auto& animator = root.Add<Animator>();
    // Time is used as a position: 0 is the left end, 0.5 the middle and 1 the right end. A cell
    // one step right of the middle has side 0.4, which puts it at (330, -32), tilted by -8 degrees
    // and scaled to 0.88. Opacity stays full up to a side of 0.6 and is gone by 0.8, well before
    // the ends of the path.
    animator.AddState("scroll", 1).Drive([&rider](float time) {
        const float side = time * 2 - 1;
        rider.SetAnchoredPosition({side * kReach, -200 * side * side});
        rider.SetLocalEuler({0, 0, -20 * side}).SetLocalScale(1 - 0.3f * std::abs(side));
        rider.SetOpacity(Clamp01(4 - 5 * std::abs(side)));
    });
    return animator;
}

void BuildCell(Node& root) {
    root.name = "RoleCarouselCell";
    auto& cell = root.Add<RoleCarouselCell>();
    Node& rider = kit::Group(root, "rider");
    // The animator sits on the root but moves only the rider, so the root's own position is left
    // alone.
    cell.animator = AddScroll(root, rider);
    cell.button = kit::Hotspot(rider, "button", {}, {288, 310});
    Node& face = cell.button->node();
    kit::Card(face, "card", {}, {}).Stretch();
    kit::Glow(face, kit::kViolet.WithAlpha(0.3f), {0, 14}, 280);
    cell.headImage = kit::Picture(face, "headImage", "", {0, 16}, {236, 236});
    AddBonus(cell, face);

    cell.goCheck = kit::Rim(face, "goCheck", kit::kGold).node();
    // The tick of an owned cat covers the lock.
    Node& corner = kit::LockMark(face, "lock");
    // As a child of the lock's node the tick is drawn over the lock, but hiding that node would
    // hide the tick as well.
    cell.goUseImage = kit::CheckMark(corner, "goUseImage", {}, 72);
    cell.goNew = kit::Badge(face, "goNew", Text::New, kit::kRed, {-84, 140});
}

// It comes down over the sky and the song's title, and leaves the cat in view.
Node& AddSheet(Node& root) {
    // Anchoring to fractions makes the sheet take the top 35.5% of the screen at whatever height
    // the screen has.
    Node& sheet = root.AddChild("sheet").SetAnchors({0, 0.645f}, {1, 1});
    Image& ground = kit::Panel(sheet, "ground", Color::White(), {}, {}, 80);
    // Negative insets carry the ground past the sheet's edges, so its rounded corners there fall
    // outside.
    ground.node().Stretch(-10, 0, -10, -120);
    ground.gradient = {Color::Hex(0x2f1470), Color::Hex(0x6a2ba6)};
    kit::Rim(ground.node(), "rim", Color::Hex(0xb595ff), 80);
    kit::Glow(sheet, Color::Hex(0xffb0ea, 0.7f), kRowAt, 560);
    return kit::SlideIn(sheet, {0, 100});
}

RoleCarouselScrollView& AddCarousel(Node& sheet) {
    Node& window = kit::Group(sheet, "scrollView", kRowAt, {1080, 460});
    auto& view = window.Add<RoleCarouselScrollView>();
    view.scroller = window.Add<Carousel>();
    // Dragging by one pitch has to advance the carousel by one item, so this must equal the
    // spacing the arc gives the cells.
    view.scroller->unitsPerItem = kCellPitch;
    view.cellInterval = kCellInterval;
    view.cellTemplate = BuildCell;
    return view;
}

void AddButtons(NewRoleUIPanel& panel, Node& bottom) {
    // Five alternatives share this place: use, buy with gold, watch a video, in use and on trial.
    // The panel must leave only the fitting one active.
    constexpr Vec2 kAt{0, kit::kBannerHeight + 130};
    panel.useButton = kit::Button(bottom, "useButton", Text::ShopUse, kit::Go, kAt);
    panel.goldUnlockButton = kit::Button(bottom, "goldUnlockButton", "", kit::Price, kAt);
    panel.goldText = kit::LabelOf(*panel.goldUnlockButton, "goldText");
    panel.adUnlockButton = kit::Button(bottom, "adUnlockButton", "", kit::Video, kAt);
    panel.adNumber = kit::LabelOf(*panel.adUnlockButton, "adNumber");
    // This one and the trial mark are buttons only in looks: the panel keeps their nodes, and no
    // click handler is added here.
    Button& inUse = kit::Button(bottom, "goInUseButton", Text::ShopInUse, kit::Quiet.With("check"), kAt);
    panel.goInUseButton = inUse.node();
    Button& trial = kit::Button(bottom, "goTrial", Text::TrialMark, kit::Cyan.With("clock"), kAt);
    panel.goTrial = trial.node();
    panel.goTrialText = kit::LabelOf(trial, "goTrialText");
    panel.goAdTap = kit::Notice(bottom, "goAdTap", kAt + Vec2(0, 170));
    panel.goGoldTips = kit::Notice(bottom, "goGoldTips", kAt + Vec2(0, 20), Text::ShopShortOfGold);
}

}  // namespace

void BuildNewRoleUIPanel(Node& root) {
    kit::Screen(root, "NewRoleUIPanel");
    auto& panel = root.Add<NewRoleUIPanel>();
    panel.scrollView = AddCarousel(AddSheet(root));
    panel.closeButton = kit::PageHeader(root, Text::Cats, "closeButton");
    AddButtons(panel, kit::Bottom(root));
    panel.goCelebration = kit::Fanfare(root, "goCelebration", {0, -380});
    kit::Streamer(*panel.goCelebration, Text::ShopUnlocked, {0, 400});
    // Hidden once it is complete, so that activating it later starts the fanfare and shows the
    // streamer at the same moment.
    panel.goCelebration->SetActive(false);
}

}  // namespace qv
