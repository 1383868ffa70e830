/*
 * Assembles the lucky-wheel popup and stores its pieces in the fields of a GoLuckyDraw, which the
 * callbacks set here read back while it runs. Boxes sit around a circle and are appended to
 * parallel lists in index order, so that one index finds the box, its picture and its label. The
 * bulbs and the needle poll the panel through looping animator states, and the tick hangs on its
 * step event. The highlight must exist before the needle that follows it, and the boxes before the
 * fields that point into their lists.
 */
#include <cmath>

#include "features/wheel/GoLuckyDraw.h"
#include "templates/features/prizes/PrizePage.h"
#include "templates/features/prizes/PrizeScreens.h"
#include "texts/prizes.h"

namespace qv {
namespace {

constexpr float kWheelSize = 920;
constexpr float kBoxSize = 196;

// So many turns clockwise from the top.
Vec2 OnCircle(float turns, float radius) {
    // Sine goes to x and cosine to y, so that zero is at the top and turns run clockwise: 0 gives
    // (0, radius) and 0.25 gives (radius, 0).
    const float angle = glm::radians(360 * turns);
    return radius * Vec2(std::sin(angle), std::cos(angle));
}

// Every other bulb is lit, in turn; faster during a spin.
void AddBulbs(GoLuckyDraw& panel, Node& wheel) {
    // Keep this even, or two bulbs of the same group would meet where the circle closes. With 24
    // they stand 15 degrees apart, and bulb 23 (odd) is next to bulb 0 (even).
    constexpr int kBulbs = 24;
    Node& bulbs = kit::Group(wheel, "bulbs");
    Node& even = kit::Group(bulbs, "even");
    Node& odd = kit::Group(bulbs, "odd");
    for (int i = 0; i < kBulbs; ++i) {
        const Vec2 at = OnCircle(static_cast<float>(i) / kBulbs, 430);
        kit::Disc(i % 2 == 0 ? even : odd, "bulb", Color::Hex(0xfffbe0), at, 24);
    }
    // The two groups fade in opposite phase, and the first and last keys match so that the loop
    // has no jump. The state also sets the speed of its own animator: at 3 during a spin, the 1.2
    // s cycle takes 0.4 s.
    Animator& blink = bulbs.Add<Animator>();
    blink.AddState("Blink", 1.2f)
        .Opacity(even, {{0, 1}, {0.6f, 0.3f}, {1.2f, 1}})
        .Opacity(odd, {{0, 0.3f}, {0.6f, 1}, {1.2f, 0.3f}})
        .Drive([&blink, &panel](float) { blink.speed = panel.isRotate ? 3 : 1; })
        .Looping();
}

void AddBox(GoLuckyDraw& panel, Node& wheel, int index) {
    const Vec2 at = OnCircle(static_cast<float>(index) / WheelBox::kCount, 288);
    // The value passed to SpringIn rises by 0.04 per index, so that the boxes arrive one after
    // another round the wheel.
    Node& box = kit::SpringIn(kit::Group(wheel, "box", at, Vec2(kBoxSize)), 0.1f + 0.04f * index);
    kit::Disc(box, "lip", kit::kInk.WithAlpha(0.3f), {0, -8}, kBoxSize);
    kit::Disc(box, "plate", Color::White(), {}, kBoxSize).gradient = {Color::White(), Color::Hex(0xe6d8ff)};

    const bool isSong = index == WheelBox::kSong;
    const bool hasLabel = index != WheelBox::kGift && index != WheelBox::kRole;
    // Each call appends exactly one entry to each of the three lists. Boxes without a visible
    // caption still get an empty label below, because leaving it out would shift the labels of the
    // boxes that follow.
    panel.boxList.push_back(box);
    panel.allImage.push_back(kit::Picture(box, "icon", "", {0, hasLabel ? 16 : 2}, Vec2(hasLabel ? 116 : 156)));
    // A song's name is wider than the box, so it hangs across the box's foot on a tag of its own.
    Node& caption = isSong ? kit::Panel(box, "tag", kit::kInk.WithAlpha(0.85f), {0, -70}, {268, 56}, 28).node() : box;
    // The position is relative to the caption's parent: the middle of the tag for a song, 66 below
    // the middle of the box otherwise.
    panel.boxListText.push_back(kit::Label(caption, "label", "", isSong ? kit::Small : kit::Amount.Sized(44),
                                           {0, isSong ? 0.f : -66.f}, {isSong ? 244.f : 250.f, 0}));
}

void AddHub(GoLuckyDraw& panel, Node& wheel) {
    Node& needle = kit::Picture(wheel, "needle", "Art/prizes/needle.png", {}, {380, 380}).node();
    // The highlight's own position is measured from a parent shifted by the deviation, so the
    // deviation is added back to get the offset from the wheel's centre. With x negated, atan2
    // gives 0 for a highlight at the top and -90 degrees for one at the far right, which turns the
    // needle clockwise.
    const auto followHighlight = [&needle, &panel](float) {
        const Vec2 to = panel.transparentBox->node().AnchoredPosition() + Vec2(0, panel.deviation);
        needle.SetLocalEuler({0, 0, glm::degrees(std::atan2(-to.x, to.y))});
    };
    // Looping keeps the drive running, so the needle goes on following however the highlight is
    // moved.
    needle.Add<Animator>().AddState("Follow", 1).Drive(followHighlight).Looping();
    kit::Disc(wheel, "hub", Color::White(), {}, 168).gradient = {Color::Hex(0x7440d6), Color::Hex(0x42208f)};
    kit::Wiggle(kit::Icon(wheel, "paw", "paw", {}, 108).node());

    AudioSource& tick = kit::Sound(wheel, "tick", "tick");
    panel.onStep.Add(panel, [&tick] { kit::Play(tick); });
}

void AddGoldWin(GoLuckyDraw& panel, Node& wheel) {
    // The plate is a child of the fanfare, so activating this one node plays the burst and brings
    // up the amount together.
    panel.BG_2Number = kit::Fanfare(wheel, "BG_2Number", {}, "unlock");
    // Under the wheel, in place of the rule, where the coins that burst from the box do not hide it.
    Node& plate = kit::SpringIn(kit::Panel(*panel.BG_2Number, "plate", kit::kInk, {0, -522}, {900, 104}, 52).node());
    Node& amount = kit::Row(plate, "amount", {}, 16);
    kit::Icon(amount, "coin", "coin", {}, 84);
    panel.wonGoldText = kit::Label(amount, "wonGoldText", "", kit::Amount.Sized(76));
    panel.wonGoldText->fitWidth = 400;
}

void AddWheel(GoLuckyDraw& panel, Node& card) {
    Node& wheel = kit::Picture(card, "wheel", "Art/prizes/wheel.png", {0, 140}, Vec2(kWheelSize)).node();
    AddBulbs(panel, wheel);
    // This parent makes up for the deviation, so that the highlight lies right under a box.
    Node& highlight = kit::Group(wheel, "highlight", {0, panel.deviation});
    // The glow and the rim go in before the boxes, so they shine out from behind a box and do not
    // cover it.
    panel.transparentBox = kit::Glow(highlight, Color::White(), {}, 560);
    panel.transparentBox_2 = kit::Disc(highlight, "rim", Color::Hex(0xffe83d), {}, kBoxSize + 40);
    for (int i = 0; i < WheelBox::kCount; ++i) AddBox(panel, wheel, i);

    // These are second references to pictures the loop above has made, so they can be taken only
    // after it.
    panel.musicImage = panel.allImage[WheelBox::kSong];
    panel.boxImage = panel.allImage[WheelBox::kGift];
    panel.roleImage = panel.allImage[WheelBox::kRole];
    // This second picture has the place and size of the role box's icon and lies over it.
    panel.roleBoxImage = kit::Picture(*panel.boxList[WheelBox::kRole], "roleBoxImage", "", {0, 2}, Vec2(156));
    kit::Wiggle(panel.boxImage->node());
    AddHub(panel, wheel);
    AddGoldWin(panel, wheel);
}

void AddButtons(GoLuckyDraw& panel, Node& card) {
    constexpr Vec2 kAt{0, -560};
    kit::Label(card, "rule", Text::WheelRule, kit::Hint, {0, -392});
    // The three buttons share one place, so the panel must show no more than one at a time.
    panel.freeButton = kit::Button(card, "freeButton", Text::WheelFreeSpin, kit::Go, kAt);
    kit::Pulse(panel.freeButton->node(), 1.04f);
    panel.PlayVideoButton = kit::Button(card, "PlayVideoButton", Text::WheelSpin, kit::Video, kAt);
    panel.button_Bg =
        kit::Button(card, "button_Bg", Text::WheelTomorrow, kit::Spent.With("clock"), kAt, {800, kit::kMainButton.y});

    panel.numberText = kit::CountBubble(card, "goNumberText", "numberText", kAt);
    // CountBubble hands back the label, so the bubble to show or hide is reached as its parent.
    panel.goNumberText = panel.numberText->node().Parent();
    panel.numberTextFree = kit::Label(*panel.goNumberText, "numberTextFree", "", kit::Body.Plain(), {}, {56, 0});
}

}  // namespace

void BuildGoLuckyDraw(Node& root) {
    kit::Screen(root, "GoLuckyDraw");
    auto& panel = root.Add<GoLuckyDraw>();
    Node& card = kit::Popup(root, Text::WheelTitle, {980, 1420}, {0, 20});
    panel.closeButton = kit::CloseButton(card);
    // The buttons and the rule go in before the wheel, so that the plate with the won gold is
    // drawn over the rule. On the card the plate lies at 140 - 522 = -382, and the rule at -392.
    AddButtons(panel, card);
    AddWheel(panel, card);
    panel.goTip = kit::Notice(root, "goTip", {0, -356}, "");
    panel.goTipText = kit::LabelOf(*panel.goTip, "goTipText");

    // Added last, so that the page covers the card and the notice.
    const kit::RevealParts reveal = kit::Reveal(root, "bg_2", "closeButton_2");
    panel.bg_2 = reveal.root;
    panel.result = reveal.prize;
    panel.closeButton_2 = reveal.button;
}

}  // namespace qv
