/*
 * Builds the frames that screens are assembled from: page grounds, dimming backdrops, and cards
 * with a ribbon title. Popup lays a backdrop and then a window on the same root, while PageHeader
 * and CloseButton add controls to a node the caller already has. Siblings lie over those added
 * before them, so grounds have to come first. Content for a window is added to the card that comes
 * back.
 */
#include "templates/kit/Kit.h"

namespace qv::kit {

void Screen(Node& root, std::string className) {
    root.name = std::move(className);
    root.Stretch();
}

Image& Backdrop(Node& root, float opacity) {
    return FadeIn(Fill(root, "backdrop")).Add<Image>(Color::Hex(0x140830, opacity));
}

Node& Popup(Node& root, Caption title, Vec2 size, Vec2 at) {
    Backdrop(root);
    return SoundOnShow(Window(root, "card", std::move(title), size, at), "pop");
}

Node& Window(Node& parent, std::string name, Caption title, Vec2 size, Vec2 at) {
    constexpr float kRadius = 64;
    Node& card = SpringIn(Group(parent, std::move(name), at, size));
    // Reaches 6 beyond the card at the sides, so its radius is 6 larger to keep the corner curves
    // parallel.
    Panel(card, "lip", Color::Hex(0x24104a), {}, {}, kRadius + 6).node().Stretch(-6, -22, -6, 40);
    Image& ground = Panel(card, "ground", Color::White(), {}, {}, kRadius);
    ground.gradient = {Color::Hex(0x7440d6), Color::Hex(0x42208f)};
    ground.node().Stretch();
    Rim(card, "rim", Color::Hex(0xb595ff), kRadius);

    // A card 880 wide gets a ribbon of 640, drawn 760 wide, and a title box of 570. From 920 on
    // the ribbon stays at 680.
    const Vec2 ribbonSize{std::min(size.x - 240, 680.f), 140};
    Image& ribbon = Picture(Top(card, "head"), "ribbon", "Art/kit/ribbon.png", {0, -4}, ribbonSize + Vec2(120, 20));
    ribbon.keepAspect = false;
    ribbon.border = {130, 0, 130, 0};
    Label(ribbon.node(), "title", std::move(title), Heading.OutlinedIn(Pink.outline), {0, 18}, {ribbonSize.x - 70, 0});
    return card;
}

qv::Button& CloseButton(Node& card, std::string name) {
    // The touch area is 110 across, slightly more than the disc of 100 that is seen.
    qv::Button& button = Hotspot(card, std::move(name), {-14, -14}, {110, 110});
    Node& node = button.node().SetAnchor({1, 1});
    Disc(node, "rim", Color::White(), {}, 100);
    Disc(node, "face", Color::White(), {}, 86).gradient = {Color::Hex(0xff7d9c), Color::Hex(0xe62a5c)};
    Icon(node, "icon", "close", {}, 46);
    return button;
}

Image& Page(Node& root) {
    auto& ground = Fill(root, "page").Add<Image>(Color::White());
    ground.gradient = {Color::Hex(0x2f1470), Color::Hex(0x8332b8)};
    return ground;
}

qv::Button& PageHeader(Node& root, Caption title, std::string backButtonName) {
    Node& header = Top(root, "header");
    Label(header, "title", std::move(title), Heading.Sized(66).Left(), {-140, -92}, {480, 0});
    return RoundButton(header, std::move(backButtonName), "back", {-456, -92});
}

}  // namespace qv::kit
