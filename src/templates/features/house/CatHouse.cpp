/*
 * Builds the cat house's screen and the loading screen that shares its sky. The house is stacked
 * upwards inside a scroll view: a garden at the bottom, the floors on top of it, then the roof.
 * Header, notices, sheets and the question about moving stay outside the scrolling content. The
 * order in which they are added matters twice, since later nodes lie in front and the sheets need
 * the notices to exist.
 */
#include "templates/features/house/CatHouse.h"

#include "features/house/BuildLoading.h"
#include "features/house/CatHouseBuildingUIPanel.h"
#include "platform/widgets/scrolling/ScrollView.h"
#include "templates/kit/Kit.h"
#include "texts/house.h"
#include "texts/shop.h"

namespace qv {
namespace {

using Panel = CatHouseBuildingUIPanel;

// Has to equal the number of rooms that AddFloors builds from: the scrolling distance and the
// roof's height are reckoned from this, the floors from their own table.
constexpr int kFloors = 4;
// With this under it, the floor in view lies just above a sheet.
constexpr float kGardenHeight = 800;

void AddEveningSky(Node& root) {
    kit::Page(root).gradient = {Color::Hex(0x2a1268), Color::Hex(0xe0669f)};
    // Hangs from the window's top edge; in a taller window the page's gradient shows below it.
    kit::Picture(kit::Top(root, "sky"), "stars", "Art/house/sky.png", {0, -500}, {1080, 1000});
}

void AddBuilding(Panel& house) {
    house.scrollRect = kit::Scroll(house.node(), "scrollRect", 0, 0);
    house.content = house.scrollRect->content;
    // In a window of any height, it scrolls just far enough to bring the top floor into view.
    const float travel = Panel::kFloorHeight * (kFloors - 1) - Panel::kFirstFloorY;
    // Stretched, the content is as high as the window plus travel, so exactly travel is left to
    // scroll whatever the window's height. The pivot at the bottom makes the extra height grow
    // upwards.
    house.content->Stretch().SetPivot({0.5f, 0}).SetSizeDelta({0, travel});

    // Height zero of this group is the top of the garden, and floors and roof are measured up from
    // it. The garden fills -800 to 0 and the lawn -1798 to -798, two units of overlap that leave
    // no gap.
    Node& ground = kit::Group(kit::Bottom(*house.content), "ground", {0, kGardenHeight});
    kit::Picture(ground, "garden", "Art/house/garden.png", {0, -kGardenHeight / 2}, {1080, kGardenHeight});
    // What a pull past the end uncovers.
    kit::Group(ground, "lawn", {0, -kGardenHeight - 498}, {1080, 1000}).Add<Image>(Color::Hex(0x2b9c78));
    AddFloors(house, ground);
    // Its centre is 210 above the top floor and half its height is 230, so it overlaps that floor
    // by 20.
    kit::Picture(ground, "roof", "Art/house/roof.png", {0, Panel::kFloorHeight * kFloors + 210}, {1080, 460});
}

void AddHeader(Panel& house) {
    // The floors pass under it. Its upper corners lie outside the window.
    Image& bar = kit::Panel(kit::Top(house.node(), "bar"), "ground", Color::White(), {0, -40}, {1100, 256}, 64);
    bar.gradient = {Color::Hex(0x2a1268), Color::Hex(0x4c2599)};
    // Keeps a tap on the header from reaching a floor that has scrolled beneath it.
    bar.takesPointer = true;
    kit::Rim(bar.node(), "rim", Color::Hex(0xb595ff), 64);
    house.closeButton = kit::PageHeader(house.node(), Text::HouseTitle, "closeButton");
}

void AddMoveQuestion(Panel& house) {
    // Fills the screen and holds the whole question, so switching this one node shows or hides it.
    house.goTips = kit::Fill(house.node(), "goTips");
    Node& card = kit::Popup(*house.goTips, Text::HouseMoveTitle, {880, 820});
    kit::Glow(card, kit::kGold.WithAlpha(0.4f), {0, 150}, 460);
    kit::Bob(kit::Picture(card, "box", "Art/house/moving_box.png", {0, 150}, {320, 300}).node(), 10);
    kit::Label(card, "question", Text::HouseMoveQuestion, kit::Body.Wrapped(), {0, -95}, {760, 170});
    house.noButton = kit::Button(card, "noButton", Text::Cancel, kit::Quiet, {-200, -285}, {370, 140});
    house.yesButton = kit::Button(card, "yesButton", Text::HouseMove, kit::Go, {200, -285}, {370, 140});
}

}  // namespace

void BuildCatHouseBuildingUIPanel(Node& root) {
    kit::Screen(root, "CatHouseBuildingUIPanel");
    auto& house = root.Add<Panel>();
    AddEveningSky(root);
    AddBuilding(house);
    AddHeader(house);

    Node& notices = kit::Bottom(root, "notices");
    house.goGoldTips = kit::Notice(notices, "goGoldTips", {0, 470}, Text::ShopShortOfGold);
    house.goAdTips = kit::Notice(notices, "goAdTips", {0, 690});
    AddFurnitureSheet(house);
    AddRoleSheet(house);
    // The sheets were added later and would cover the notices. The question is added after this
    // and so lies over both.
    notices.MoveToFront();
    AddMoveQuestion(house);
}

void BuildBuildLoading(Node& root) {
    kit::Screen(root, "BuildLoading");
    auto& loading = root.Add<BuildLoading>();
    AddEveningSky(root);
    kit::Label(root, "title", Text::HouseTitle, kit::Title.Sized(100), {0, 640});
    kit::Rays(root, kit::kGold.WithAlpha(0.3f), {0, 130}, 1060);
    kit::Picture(root, "cottage", "Art/house/cottage.png", {0, 140}, {800, 720});
    kit::Bob(kit::Picture(root, "cat", "Art/cats/1_sitting.png", {270, -70}, {192, 258}).node(), 12, 0.5f);
    loading.fillImage = kit::ProgressBar(root, "fillImage", kit::kGold, {0, -370}, {760, 52});
    loading.buildLoadText = kit::Label(root, "buildLoadText", "", kit::Body.Sized(46).Wrapped(), {0, -540}, {880, 210});
}

}  // namespace qv
