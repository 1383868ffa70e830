/*
 * Builds the two sheets that rise over the cat house, one to choose furniture and one to choose a
 * resident. Both begin with the same frame, header and close button, whose references are then
 * copied into the panel's fields. The furniture sheet has three fixed cards; the residents' cards
 * are built on demand by a function left with the panel. A cover with a price lies over the
 * residents' list for a seat that is still locked. Cards take over the house's notices while being
 * built, so the notices have to be there first.
 */
#include <fmt/core.h>

#include "features/house/BuildingDownItem.h"
#include "features/house/CatHouseBuildingUIPanel.h"
#include "features/house/CatRoleItem.h"
#include "platform/widgets/scrolling/ScrollView.h"
#include "templates/features/house/CatHouse.h"
#include "templates/kit/Kit.h"
#include "texts/house.h"
#include "ui/widgets/lists/UIListView.h"

namespace qv {
namespace {

using Panel = CatHouseBuildingUIPanel;

// A sheet that has slid in still has its lowest part, the hem, below the window.
constexpr Vec2 kSheetSize{1080, 700};
// Of a sheet's 700 units 595 stay in view, and the header takes 112 of those. Content has to end
// above the hem or be able to scroll clear of it.
constexpr float kHem = 105;
constexpr float kHeaderHeight = 112;
constexpr Vec2 kRoleCardSize{240, 316};

struct Sheet {
    // Only carries references from AddSheet to its caller; the nodes belong to the screen.
    Node& root;
    Node& frame;
    Button& closeButton;
};

Sheet AddSheet(Node& screen, std::string name, std::string frameName, std::string closeName, int title) {
    Node& root = kit::Bottom(screen, std::move(name));
    Image& ground = kit::Panel(root, std::move(frameName), Color::White(), {}, kSheetSize, 64);
    ground.gradient = {Color::Hex(0x7440d6), Color::Hex(0x371a7c)};
    // Stops a tap between the cards from reaching the building behind.
    ground.takesPointer = true;
    Node& frame = ground.node();
    kit::Rim(frame, "rim", Color::Hex(0xb595ff), 64);
    // The middle of the header strip, less 4: (700 - 112) / 2 - 4 is 290, measured from the centre
    // of the frame.
    const float headerY = (kSheetSize.y - kHeaderHeight) / 2 - 4;
    kit::Label(frame, "title", title, kit::Heading.Sized(50), {0, headerY}, {760, 0});
    Button& closeButton = kit::RoundButton(frame, std::move(closeName), "down", {462, headerY - 2}, 96);
    return {root, frame, closeButton};
}

// Numbers start at 1 and match the digit at the end of the furniture pictures' names.
BuildingDownItem& AddOption(Panel& house, Node& row, int number) {
    constexpr Vec2 kButtonAt{0, -152};
    constexpr Vec2 kButtonSize{284, 104};
    Node& card = kit::Card(row, fmt::format("option{}", number), {}, {324, 450});
    auto& option = card.Add<BuildingDownItem>();
    option.numberId = number;
    option.goGoldTips = house.goGoldTips;
    option.goAdTips = house.goAdTips;

    option.headButton = kit::Hotspot(card, "headButton", {0, 60}, {292, 296});
    Node& well = option.headButton->node();
    kit::Panel(well, "well", Color::White(), {}, {292, 296}, 30).gradient = {Color::Hex(0xe6dbff),
                                                                             Color::Hex(0xffe0ea)};
    option.head = kit::Picture(well, "head", "", {}, {268, 268});
    option.goLock = kit::LockMark(well, "goLock");

    // Three buttons in one place, for free, for gold and for a video. They cover each other, so
    // one at most should be active.
    option.freeButton = kit::Button(card, "freeButton", Text::HousePlace, kit::Go, kButtonAt, kButtonSize);
    option.goldButton = kit::Button(card, "goldButton", "", kit::Price, kButtonAt, kButtonSize);
    option.adButton = kit::Button(card, "adButton", "", kit::Video, kButtonAt, kButtonSize);
    option.goldButtonText = kit::LabelOf(*option.goldButton, "goldButtonText");
    option.adButtonText = kit::LabelOf(*option.adButton, "adButtonText");

    option.goSelect = kit::Fill(card, "goSelect");
    kit::Rim(*option.goSelect, "rim", kit::kGold);
    // At 296 by 116 it reaches 6 beyond the buttons on each side, and it is added after them, so a
    // placed option hides whichever button is there.
    Node& plate = kit::Panel(*option.goSelect, "plate", Color::Hex(0xf1e9ff), kButtonAt, kButtonSize + 12.f, 20).node();
    kit::Label(plate, "label", Text::HousePlaced, kit::CardTitle.Colored(kit::Go.outline), {}, {270, 0});
    option.goRed = kit::RedDot(card, "goRed");
    // Just the first option can be pointed out to a newcomer.
    if (number == 1) option.goGuide = kit::Group(card, "goGuide", {}, {290, 420});
    return option;
}

// Turns a bare node into a resident's card; it runs each time the list calls the function stored
// in goCatItem. It reads the house's notices at that moment, not when the sheet is built.
void BuildRoleCard(Node& root, const Panel& house) {
    constexpr Vec2 kButtonAt{0, -92};
    constexpr Vec2 kButtonSize{216, 96};
    root.name = "cat";
    // The same size as a cell of the grid in AddRoleList.
    root.SetAnchor({0.5f, 1}).SetSize(kRoleCardSize);
    auto& card = root.Add<CatRoleItem>();
    card.goGoldTips = house.goGoldTips;
    card.goAdTips = house.goAdTips;
    // Takes its size from the root by stretching, so the card's size is set in one place.
    kit::Card(root, "card", {}, {}).Stretch();

    card.catButton = kit::Hotspot(root, "catButton", {0, 56}, {kRoleCardSize.x, 200});
    card.head = kit::Picture(card.catButton->node(), "head", "", {}, {184, 184});
    card.goLock = kit::LockMark(root, "goLock");
    card.goUse = kit::Panel(root, "goUse", kit::kPink, {-62, 126}, {108, 48}, 24).node();
    kit::Icon(*card.goUse, "icon", "home", {-28, 1}, 30);
    card.goUseText = kit::Label(*card.goUse, "goUseText", "", kit::Small.Sized(30).Plain(), {17, 0}, {56, 0});

    card.selectButton = kit::Button(root, "selectButton", Text::HouseInvite, kit::Go, kButtonAt, kButtonSize);
    card.selectText = kit::LabelOf(*card.selectButton).node();
    card.selectText->name = "selectText";
    // Lies over the caption of the same button, so only one of the two should show.
    card.selectImage = kit::Icon(card.selectButton->node(), "selectImage", "swipe", {0, 4}, 76).node();
    card.goldButton = kit::Button(root, "goldButton", "", kit::Price, kButtonAt, kButtonSize);
    card.adButton = kit::Button(root, "adButton", "", kit::Video, kButtonAt, kButtonSize);
    card.goldText = kit::LabelOf(*card.goldButton, "goldText");
    card.adText = kit::LabelOf(*card.adButton, "adText");

    card.goSelect = kit::Rim(root, "goSelect", kit::kGold).node();
    card.goGuide = kit::Fill(root, "goGuide");
}

void AddRoleList(Panel& house, Node& frame) {
    // The insets keep the list below the header and above the hem, so its last row can be scrolled
    // fully into view.
    ScrollView& scroll = kit::Scroll(frame, "uIListView_Role", kHeaderHeight, kHem);
    // Four cards of 240 and three gaps of 20 make 1020, which leaves 30 on each side of the sheet.
    // A wider card or a fifth column would not fit.
    auto& grid = scroll.content->Add<GridLayout>(4, kRoleCardSize, Vec2(20, 20));
    grid.padding = {0, 30, 0, 12};
    grid.fitSize = true;
    house.uIListView_Role = scroll.node().Add<UIListView>();
    house.uIListView_Role->scrollRect = scroll;
    house.roleContent = house.catItemParent = house.uIListView_Role->contentRect = scroll.content;
    // Holds the house by reference, so it must not be called once the panel is gone.
    house.goCatItem = [&house](Node& root) { BuildRoleCard(root, house); };
}

void AddSeatPrice(Panel& house, Node& frame) {
    constexpr Vec2 kButtonAt{0, -95};
    constexpr Vec2 kButtonSize{440, 136};
    Image& cover = kit::Panel(frame, "goRoleListLock", kit::kInk.WithAlpha(0.95f), {}, {});
    cover.takesPointer = true;
    // Leaves the header uncovered, so that the sheet can still be closed. It is added after the
    // list and takes the touches, so the cards beneath can't be used.
    Node& node = cover.node().Stretch(0, 0, 0, kHeaderHeight);
    house.goRoleListLock = node;
    kit::Wiggle(kit::Icon(node, "lock", "lock", {0, 190}, 130).node());
    kit::Label(node, "hint", Text::HouseSeatLocked, kit::Body, {0, 55}, {960, 0});
    house.roleGoldButton = kit::Button(node, "roleGoldButton", "", kit::Price, kButtonAt, kButtonSize);
    house.adButton = kit::Button(node, "adButton", "", kit::Video, kButtonAt, kButtonSize);
    house.goRoleGoldText = kit::LabelOf(*house.roleGoldButton, "goRoleGoldText");
    house.adButtonText = kit::LabelOf(*house.adButton, "adButtonText");
}

}  // namespace

void AddFurnitureSheet(Panel& house) {
    const Sheet sheet = AddSheet(house.node(), "goDown", "downRectTransform", "closeDownButton", Text::HouseFurniture);
    house.goDown = sheet.root;
    house.downRectTransform = sheet.frame;
    house.closeDownButton = sheet.closeButton;
    // Three cards of 324 and two gaps of 24 are 1020 wide, as wide as the residents' grid. In
    // height they run from 223 down to -227, between the header's edge at 238 and the hem's at
    // -245.
    Node& row = kit::Row(sheet.frame, "options", {0, -2}, 24);
    for (int number = 1; number <= 3; ++number) house.allBuildingDownItem.push_back(AddOption(house, row, number));
}

void AddRoleSheet(Panel& house) {
    const Sheet sheet =
        AddSheet(house.node(), "goRoleList", "roleListRectTransform", "closeRoleListButton", Text::HouseResidents);
    house.goRoleList = sheet.root;
    house.roleListRectTransform = sheet.frame;
    house.closeRoleListButton = sheet.closeButton;
    AddRoleList(house, sheet.frame);
    // Must come after the list, which it covers.
    AddSeatPrice(house, sheet.frame);
}

}  // namespace qv
