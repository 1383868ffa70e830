/*
 * Makes the kit's buttons, tabs, switch, dropdown and scrolling list out of its simpler pieces.
 * Each button starts as a Hotspot, which is a bare node with a Button on it, and then gets its art
 * and caption as children. Children added later lie over earlier ones, so the order of the calls
 * is the order of the layers. Sizes inside a control are mostly shares of its height or width, so
 * that one function serves several sizes.
 */
#include "platform/widgets/controls/Dropdown.h"
#include "platform/widgets/scrolling/ScrollView.h"
#include "templates/kit/Kit.h"
#include "ui/widgets/animation/UIAnimation.h"
#include "ui/widgets/toggles/UIToggleRoot.h"
#include "ui/widgets/toggles/XUIToggle.h"

namespace qv::kit {
namespace {

// The height at which the face's art is drawn at its own scale. A button 150 high scales its
// borders by 150 / 160 = 0.9375, which makes the 60 unit ends 56.25 wide.
constexpr float kFaceArtSize = 160;

// The share of a button's height by which its lip lifts the middle of its face.
constexpr float kLipLift = 0.045f;

// Stretches only sideways, so that the gloss and the lip keep their shape at any height.
Image& Face(Node& button, ButtonStyle style, float height) {
    Image& face = Picture(button, "face", std::string("Art/kit/button_") + style.art + ".png", {}, {});
    face.node().Stretch();
    face.keepAspect = false;
    face.border = {60, 0, 60, 0};
    face.borderScale = height / kFaceArtSize;
    return face;
}

// The pill is inset by 6 on every side, hence a face 12 lower than the tab. The label is added
// after it and so stays readable over it.
void AddTab(Node& tabs, int index, const Caption& caption, Vec2 at, Vec2 size) {
    Node& tab = Group(tabs, "tab" + std::to_string(index), at, size);
    auto& toggle = tab.Add<XUIToggle>();
    Node& chosen = Fill(tab, "chosen").Stretch(6);
    Face(chosen, Pink, size.y - 12);
    toggle.checkMark = chosen;
    // The chosen tab's pill swells into place; one that is let go of simply goes.
    auto& swell = tab.Add<UIAnimation>();
    swell.animationMode = UIAnimation::AnimatonModeEnum::Scale;
    swell.playMode = UIAnimation::PlayMode::EndPlay;
    swell.targetRect = chosen;
    swell.finalSize = Vec2(0.7f);
    swell.time = 0.18f;
    swell.isCurve = true;
    // Three quarters of the change is done at 0.4 of the time, about 0.07 seconds, and the rest
    // settles more slowly.
    swell.curve = {{0, 0}, {0.4f, 0.75f}, {1, 1}};
    Label(tab, "label", caption, Body.Sized(size.y * 0.36f), {0, size.y * 0.03f}, {size.x - 44, 0});
}

// Builds one whole look of the switch, track and knob together. The knob starts on the other
// look's side and slides over in 0.14 seconds, so exchanging the two looks seems to move a single
// knob.
Node& SwitchLook(Node& button, bool on) {
    const float knobX = on ? 42 : -42;
    Image& track = Panel(button, on ? "on" : "off", Color::White(), {}, {172, 88}, 44);
    track.gradient = on ? Image::Gradient{Color::Hex(0x17a561), Color::Hex(0x45e39a)}
                        : Image::Gradient{Color::Hex(0x4d3f78), Color::Hex(0x75669f)};
    // This disc is the knob's shadow, 4 units low; the white face is raised by 4 to sit on the
    // track's middle again. At 42 from the centre a face 72 wide ends at 78, which leaves 8 units
    // to the track's end at 86, as much as above and below it.
    Node& knob = Disc(track.node(), "knob", kInk.WithAlpha(0.3f), {knobX, -4}, 74).node();
    Disc(knob, "face", Color::White(), {0, 4}, 72);
    Icon(knob, "icon", on ? "check" : "close", {0, 4}, on ? 38 : 30).color = on ? kGreen : Color::Hex(0x9a8cc4);
    track.node()
        .Add<Animator>()
        .AddState("Slide", 0.14f)
        .Position(knob, {{0, {-knobX, -4, 0}}, {0.14f, {knobX, -4, 0}, Ease::OutQuad}});
    return track.node();
}

}  // namespace

qv::Button& Hotspot(Node& parent, std::string name, Vec2 at, Vec2 size) {
    return Group(parent, std::move(name), at, size).Add<qv::Button>();
}

// The icon and the caption sit in a row that is centred on the face, so the pair stays in the
// middle whatever the caption's length.
qv::Button& Button(Node& parent, std::string name, Caption caption, ButtonStyle style, Vec2 at, Vec2 size) {
    qv::Button& button = Hotspot(parent, std::move(name), at, size);
    Face(button.node(), style, size.y);

    const float gap = size.y * 0.1f;
    Node& content = Row(button.node(), "content", {0, size.y * kLipLift}, gap);
    // The margin goes by height or by width, whichever asks for more. At 620 by 150 it is 80.6,
    // which leaves 539.4; an icon of 75 and a gap of 15 bring that down to 449.4 for the text.
    float room = size.x - std::max(size.y * 0.36f, size.x * 0.13f);
    if (style.icon) {
        const float iconSize = std::min(size.y * 0.5f, 76.f);
        Icon(content, "icon", style.icon, {}, iconSize);
        room -= iconSize + gap;
    }
    const TextStyle type = Body.Sized(std::max(size.y * 0.39f, 32.f)).OutlinedIn(style.outline);
    Label(content, "label", std::move(caption), type, {}, {room, 0}).fitWidth = room;
    return button;
}

qv::Label& LabelOf(qv::Button& button) { return *Ref<qv::Label>(button.node().GetInTree<qv::Label>(true)); }

qv::Label& LabelOf(qv::Button& button, std::string name) { return LabelOf(button.node(), std::move(name)); }

// Renames the label's node as well as returning it, so a later search for the old name will miss
// it. With several labels in the widget, the one that the tree search yields is taken.
qv::Label& LabelOf(Node& widget, std::string name) {
    qv::Label& label = *Ref<qv::Label>(widget.GetInTree<qv::Label>(true));
    label.node().name = std::move(name);
    return label;
}

qv::Button& IconButton(Node& parent, std::string name, const std::string& icon, ButtonStyle style, Vec2 at,
                       float size) {
    qv::Button& button = Hotspot(parent, std::move(name), at, Vec2(size));
    Face(button.node(), style, size);
    Icon(button.node(), "icon", icon, {0, size * kLipLift}, size * 0.52f);
    return button;
}

// Starts as an IconButton and alters it: the icon grows from 0.52 to 0.66 of the size, found by
// the name that IconButton gave it.
qv::Button& TileButton(Node& parent, std::string name, const std::string& icon, Caption caption, ButtonStyle style,
                       Vec2 at, float size) {
    qv::Button& button = IconButton(parent, std::move(name), icon, style, at, size);
    Node& tile = button.node();
    tile.Find("icon")->SetSize(Vec2(size * 0.66f));
    // Moved to the first place among the children, since it would otherwise cover the face. It is
    // 6 units wider on each side, and its radius grows by the same 6.
    Panel(tile, "rim", Color::White(), {}, Vec2(size + 12), size * 0.34f + 6).node().SetSiblingIndex(0);
    // Lies wholly below the square: on a tile of 144 its centre is 112 under the tile's.
    Label(tile, "label", std::move(caption), Small, {0, -size / 2 - 40}, {size + 66, 0});
    return button;
}

qv::Button& RoundButton(Node& parent, std::string name, const std::string& icon, Vec2 at, float size) {
    qv::Button& button = Hotspot(parent, std::move(name), at, Vec2(size));
    Disc(button.node(), "face", kWell, {}, size);
    Icon(button.node(), "icon", icon, {}, size * 0.54f);
    return button;
}

// The area of 560 by 100 is larger than the words, which makes them easy to hit.
qv::Button& TextButton(Node& parent, std::string name, Caption caption, Vec2 at) {
    qv::Button& button = Hotspot(parent, std::move(name), at, {560, 100});
    Label(button.node(), "label", std::move(caption), Hint.Sized(44), {}, {560, 0});
    return button;
}

UIToggleRoot& Tabs(Node& parent, std::string name, const std::vector<Caption>& captions, Vec2 at, Vec2 size) {
    Node& tabs = Panel(parent, std::move(name), kWell, at, size, size.y * 0.38f).node();
    tabs.Add<ToggleGroup>();
    const float width = size.x / static_cast<float>(captions.size());
    for (int i = 0; i < std::ssize(captions); ++i) {
        // Shares the width out evenly from the left. Four tabs in 1000 units are 250 wide, with
        // centres at -375, -125, 125 and 375.
        AddTab(tabs, i, captions[i], {(i + 0.5f) * width - size.x / 2, 0}, {width, size.y});
    }
    return tabs.Add<UIToggleRoot>();
}

qv::Button& Switch(Node& parent, std::string name, Vec2 at, std::vector<Ref<Node>>& looks) {
    qv::Button& button = Hotspot(parent, std::move(name), at, {200, 120});
    // Replaces what the vector held. Both looks are left as built here; nothing in this function
    // hides the one that does not apply.
    looks = {SwitchLook(button.node(), true), SwitchLook(button.node(), false)};
    return button;
}

qv::Dropdown& Dropdown(Node& parent, std::string name, Vec2 at, Vec2 size) {
    Node& box = Card(parent, std::move(name), at, size);
    auto& dropdown = box.Add<qv::Dropdown>();
    const TextStyle type = CardTitle.Sized(36).Left();
    // At the default width of 420 the text box spans -177 to 113, and the arrow 138 to 178, so a
    // long caption cannot run under the arrow.
    const Vec2 textBox{size.x - 130, 0};
    const Vec2 markAt{size.x / 2 - 52, 2};
    dropdown.caption = Label(box, "caption", "", type, {-32, 4}, textBox);
    Icon(box, "arrow", "down", markAt, 40).color = kViolet;
    dropdown.listTemplate = [](Node& list) {
        Card(list, "card", {}, {}).Stretch(0, -8, 0, 0);
        Rim(list, "rim", kViolet).node().Stretch(-4, -10, -4, -4);
    };
    // Captures copies, because the template is used after this function has returned. The options
    // share the caption's type and text box, so their words line up with it, and the tick with the
    // arrow.
    dropdown.optionTemplate = [=](Node& option) {
        option.SetSizeDelta({size.x, 100});
        Label(option, "label", "", type, {-32, 0}, textBox);
        Icon(option, "check", "check", markAt, 44).color = kGreen;
    };
    return dropdown;
}

ScrollView& Scroll(Node& parent, std::string name, float top, float bottom) {
    auto& scroll = parent.AddChild(std::move(name)).Stretch(0, bottom, 0, top).Add<ScrollView>();
    scroll.AddContent();
    return scroll;
}

}  // namespace qv::kit
