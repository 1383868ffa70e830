/*
 * Builds the small marks and signs that sit on other widgets, from notices and badges to progress
 * bars and rows of stars. Several stack a smaller disc or panel on a larger one, so that the
 * difference shows as a rim. The caller keeps the node, label, image or list that comes back, and
 * uses it to show the sign, write its text or set its fill.
 */
#include "templates/kit/Kit.h"

namespace qv::kit {

Node& Notice(Node& parent, std::string name, Vec2 at, Caption caption) {
    constexpr float kSeconds = 2.4f;
    constexpr Vec2 kSize{780, 140};
    Node& notice = SoundOnShow(Group(parent, std::move(name), at, kSize), "deny");
    Node& pill = Group(notice, "pill", {}, kSize);
    Panel(pill, "shadow", Color::Hex(0x140830, 0.45f), {0, -10}, kSize + 20.f, 58);
    Panel(pill, "ground", kInk, {}, kSize, 48);
    Rim(pill, "rim", kGold, 48);
    Picture(pill, "cat", "Art/screens/cat_sad.png", {-306, 0}, {100, 112});
    Label(pill, "label", std::move(caption), Body.Sized(38).Plain().Wrapped(), {54, 0}, {610, 116});
    // The pop scales the pill alone, while the fade acts on the whole notice from 2.05 s to 2.4 s.
    // The notice then switches itself off, so it has to be activated again for the next showing.
    notice.Add<Animator>()
        .AddState("Show", kSeconds)
        .Scale(pill, {{0, 0.7f}, {0.22f, 1, Ease::OutBack}})
        .Opacity(notice, {{kSeconds - 0.35f, 1}, {kSeconds, 0}})
        .At(kSeconds, [&notice] { notice.SetActive(false); });
    notice.SetActive(false);
    return notice;
}

Node& Badge(Node& parent, std::string name, Caption caption, Color color, Vec2 at, Vec2 size) {
    Node& badge = Panel(parent, std::move(name), color, at, size, size.y / 2).node().SetLocalEuler({0, 0, 10});
    // The type follows the height but stays at 30 or more: a badge 80 high gets 43.2, while one 50
    // high would get 27 and takes 30.
    const TextStyle type = Small.Sized(std::max(size.y * 0.54f, 30.f)).Plain();
    Label(badge, "label", std::move(caption), type, {}, {size.x - 24, 0});
    return badge;
}

Node& RedDot(Node& parent, std::string name) {
    Node& dot = Disc(parent, std::move(name), Color::White(), {-10, -10}, 44).node().SetAnchor({1, 1});
    Disc(dot, "dot", kRed, {}, 34);
    return Pulse(dot, 1.18f, 0.9f);
}

qv::Label& CountBubble(Node& parent, std::string name, std::string labelName, Vec2 buttonAt, float width) {
    const Vec2 size{width, 80};
    // The bubble hangs on the button's parent, so its place is counted from the button's own: half
    // the button's size up and right, then 12 back in.
    Node& bubble = Panel(parent, std::move(name), Color::White(), buttonAt + kMainButton / 2.f - 12.f, size).node();
    Panel(bubble, "face", kRed, {}, size - 12.f);
    return Label(bubble, std::move(labelName), "", Body.Plain(), {}, {width - 24, 0});
}

Node& CheckMark(Node& parent, std::string name, Vec2 at, float size) {
    Node& mark = Disc(parent, std::move(name), Color::White(), at, size).node();
    Disc(mark, "face", kGreen, {}, size * 0.86f);
    Icon(mark, "icon", "check", {}, size * 0.56f);
    return mark;
}

Node& LockMark(Node& card, std::string name) {
    Node& lock = Disc(card, std::move(name), kViolet, {-44, -44}, 60).node().SetAnchor({1, 1});
    Icon(lock, "icon", "lock", {0, 1}, 38);
    return lock;
}

Image& ProgressBar(Node& parent, std::string name, Color color, Vec2 at, Vec2 size) {
    constexpr float kInset = 4;
    // The track's name has to be made before the name is moved into the fill.
    Node& track = Panel(parent, name + "Track", kInk.WithAlpha(0.8f), at, size, size.y / 2).node();
    Image& fill = Panel(track, std::move(name), Color::White(), {}, {}, size.y / 2 - kInset);
    fill.node().Stretch(kInset);
    fill.gradient = {Lerp(color, Color::White(), 0.55f), color};
    fill.fill = Image::Fill::FromLeft;
    fill.fillAmount = 0;
    return fill;
}

std::vector<Ref<Node>> Stars(Node& parent, std::string name, Vec2 at, float size, const std::string& icon) {
    // Three icons set 1.05 sizes apart span 3.1 sizes: at size 100 they stand at -105, 0 and 105
    // in a row 310 wide.
    Node& row = Group(parent, std::move(name), at, {size * 3.1f, size});
    std::vector<Ref<Node>> lit;
    for (int i = -1; i <= 1; ++i) {
        Node& place = Icon(row, "empty", icon + "_empty", {i * size * 1.05f, 0}, size).node();
        // The lit star is a child of the empty one and covers it, so hiding the lit one uncovers
        // the empty place. The list runs from left to right.
        lit.push_back(Icon(place, icon, icon, {}, size).node());
    }
    return lit;
}

}  // namespace qv::kit
