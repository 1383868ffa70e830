#include "templates/kit/Kit.h"

namespace qv::kit {

Node& Notice(Node& parent, std::string name, Vec2 at, Caption caption) {
    constexpr float kSeconds = 2.4f;
    Node& notice = Group(parent, std::move(name), at, {900, 130});
    Node& pill = Panel(notice, "pill", kInk.WithAlpha(0.96f), {}, {900, 130}, 48).node();
    Rim(pill, "rim", kGold, 48);
    Label(pill, "label", std::move(caption), Body.Sized(38).Plain().Wrapped(), {}, {830, 112});
    notice.Add<Animator>()
        .AddState("Show", kSeconds)
        .Scale(pill, {{0, 0.7f}, {0.22f, 1, Ease::OutBack}})
        .Opacity(pill, {{kSeconds - 0.35f, 1}, {kSeconds, 0}})
        .At(kSeconds, [&notice] { notice.SetActive(false); });
    notice.SetActive(false);
    return notice;
}

Node& Badge(Node& parent, std::string name, Caption caption, Color color, Vec2 at, Vec2 size) {
    Node& badge = Panel(parent, std::move(name), color, at, size, size.y / 2).node().SetLocalEuler({0, 0, 10});
    const TextStyle type = Small.Sized(std::max(size.y * 0.54f, 30.f)).Plain();
    Label(badge, "label", std::move(caption), type, {}, {size.x - 24, 0});
    return badge;
}

Node& RedDot(Node& parent, std::string name) {
    Node& dot = Disc(parent, std::move(name), Color::White(), {-8, -8}, 50).node().SetAnchor({1, 1});
    Disc(dot, "dot", kRed, {}, 38);
    return Pulse(dot, 1.18f, 0.9f);
}

Image& ProgressBar(Node& parent, std::string name, Color color, Vec2 at, Vec2 size) {
    constexpr float kInset = 4;
    Node& track = Panel(parent, name + "Track", kInk.WithAlpha(0.8f), at, size, size.y / 2).node();
    Image& fill = Panel(track, std::move(name), Color::White(), {}, {}, size.y / 2 - kInset);
    fill.node().Stretch(kInset);
    fill.gradient = {Lerp(color, Color::White(), 0.55f), color};
    fill.fill = Image::Fill::FromLeft;
    fill.fillAmount = 0;
    return fill;
}

std::vector<Ref<Node>> Stars(Node& parent, std::string name, Vec2 at, float size, const std::string& icon) {
    Node& row = Group(parent, std::move(name), at, {size * 3.1f, size});
    std::vector<Ref<Node>> lit;
    for (int i = -1; i <= 1; ++i) {
        Node& place = Icon(row, "empty", icon + "_empty", {i * size * 1.05f, 0}, size).node();
        lit.push_back(Icon(place, icon, icon, {}, size).node());
    }
    return lit;
}

}  // namespace qv::kit
