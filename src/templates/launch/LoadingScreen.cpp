/*
 * Builds the loading screen and hands its parts to the LoadingUIPanel component. The panel is
 * added to the root first, because the builders then fill its fields with the nodes, labels and
 * image they make. Start-up, progress and retry are separate views, of which start-up and retry
 * are built switched off. Later siblings lie over earlier ones, so the city comes first and the
 * retry popup last.
 */
#include <cmath>

#include "platform/widgets/CanvasParticles.h"
#include "shell/loading/LoadingUIPanel.h"
#include "templates/kit/Kit.h"
#include "templates/launch/LaunchScene.h"
#include "texts/launch.h"

namespace qv {
namespace {

using Vantelo::Kv::LoadingUIPanel;

constexpr Vec2 kSun{0, 70};
constexpr float kPadHeight = -408;
constexpr float kBarHeight = -670;

Image& Art(Node& parent, const std::string& name, Vec2 at, Vec2 size) {
    return kit::Picture(parent, name, "Art/launch/" + name + ".png", at, size);
}

// The picture is as tall as the tallest phone; a still taller window sees the page behind it.
void AddCity(Node& root) {
    kit::Page(root);
    Art(root, "city", {}, {1080, 2400}).opaque = true;
    kit::Sparkles(root, {0, 560}, {1000, 700});
}

void AddRisingNotes(Node& parent, Vec2 at) {
    auto& notes = kit::Group(parent, "notes", at, {120, 160}).Add<CanvasParticles>();
    notes.sprite = kit::IconSprite("note");
    notes.burst = 1;
    notes.rate = 1.6f;
    notes.life = {1.6f, 2.2f};
    notes.size = {56, 96};
    notes.speed = {130, 210};
    // The ranges mirror each other about 90 degrees, so the left and right streams lean apart as
    // they rise.
    notes.angle = at.x < 0 ? Vec2(90, 115) : Vec2(65, 90);
    notes.spin = {-20, 20};
}

Node& AddKeyArt(Node& root) {
    Node& art = kit::Fill(root, "goNormal");
    // Setting the size afterwards flattens the round glow of 420 into a pool 560 wide and 170
    // high.
    kit::Glow(art, Color::Hex(0x1279c4).WithAlpha(0.5f), {0, kPadHeight}, 420).node().SetSize({560, 170});
    kit::Bob(Art(art, "cat_leaping", {10, 50}, {680, 740}).node(), 34, 1);
    kit::Pulse(Art(art, "logo", {0, 670}, {960, 320}).node(), 1.025f, 1);
    return art;
}

Node& AddTipsArt(Node& root) {
    Node& art = kit::Fill(root, "goTips");
    kit::Rays(art, Color::White(0.22f), kSun, 1300);
    AddRisingNotes(art, {-320, 120});
    AddRisingNotes(art, {320, 120});
    kit::Glow(art, kit::kInk.WithAlpha(0.7f), {0, kPadHeight - 10}, 520).node().SetSize({520, 150});

    // With the pivot on the bottom edge, the cat is placed by that edge and sways about it.
    Node& cat = Art(art, "cat_listening", {0, kPadHeight - 70}, {704, 770}).node().SetPivot({0.5f, 0});
    // The first and last keys are equal, so the loop has no jump.
    cat.Add<Animator>().AddState("Sway", 2).Roll(cat, {{0, -2.5f}, {1, 2.5f}, {2, -2.5f}}).Looping();
    Art(art, "logo", {0, 690}, {720, 240});
    return art;
}

// Nothing measures start-up, so paw prints walk where the bar would be.
void AddStartUpView(Node& root, LoadingUIPanel& panel) {
    Node& view = kit::Group(root, "initNode", {0, kBarHeight});
    panel.initNode = view;
    panel.loadingText = kit::Label(view, "loadingText", "", kit::Body, {0, 72});

    constexpr int kPrints = 7;
    constexpr float kWalkSeconds = 1.4f;
    AnimatorState& walk = view.Add<Animator>().AddState("Walk", kWalkSeconds).Looping();
    for (int i = 0; i < kPrints; ++i) {
        // The integer division puts print 3 in the middle: x runs from -252 to 252 in steps of 84,
        // and odd prints stand 20 lower than even ones.
        Node& print = kit::Icon(view, "print", "paw", {(i - kPrints / 2) * 84.f, i % 2 ? -12 : 8}, 58).node();
        print.SetLocalEuler({0, 0, -90});
        walk.Drive([&print, i](float seconds) {
            // Print i is at full strength at i / 7 of the cycle, then fades towards 0.15. At 0.2 s
            // print 1 has age 0, and print 0 has age 1/7 and an opacity of about 0.88. The added 1
            // keeps the value from going negative; fmod would keep the minus sign and push the
            // opacity above 1.
            const float age = std::fmod(seconds / kWalkSeconds + 1 - static_cast<float>(i) / kPrints, 1.f);
            print.SetOpacity(1 - 0.85f * age);
        });
    }
    view.SetActive(false);
}

void AddProgressView(Node& root, LoadingUIPanel& panel) {
    Node& view = kit::Group(root, "progressNode", {0, kBarHeight});
    panel.progressNode = view;
    Image& fill = kit::ProgressBar(view, "bar", kit::kCyan, {}, {840, 48});
    // ProgressBar returns the fill, so the track is reached as its parent. The 24 is half the
    // bar's height, which is also the track's radius.
    kit::Rim(*fill.node().Parent(), "rim", kit::kLilac, 24);
    fill.node().name = "fillImage";
    panel.fillImage = fill;
    // This box spans -410 to 230 and the next one 230 to 410, so the two texts share the width of
    // the bar without overlapping.
    panel.downLoadText = kit::Label(view, "downLoadText", "", kit::Body.Left(), {-90, 68}, {640, 0});
    panel.progressText = kit::Label(view, "progressText", "", kit::Amount.Sized(46).Right(), {320, 68}, {180, 0});
}

void AddRetryView(Node& root, LoadingUIPanel& panel) {
    Node& view = kit::Fill(root, "failNode");
    panel.failNode = view;
    // The backdrop and the card both hang under failNode, so switching that one node shows or
    // hides them together.
    Node& card = kit::Popup(view, Text::LoadFailedTitle, {880, 860});
    kit::Wiggle(kit::Icon(card, "icon", "globe", {0, 190}, 220).node());
    kit::Label(card, "message", Text::LoadFailed, kit::Body.Wrapped(), {0, -50}, {740, 200});
    Button& retry = kit::Button(card, "retryButton", Text::LoadRetry, kit::Go.With("restart"), {0, -280});
    retry.onClick.Add(panel, [&panel] { panel.FailClick(); });
    view.SetActive(false);
}

}  // namespace

void BuildLoadingUIPanel(Node& root) {
    kit::Screen(root, "LoadingUIPanel");
    auto& panel = root.Add<LoadingUIPanel>();
    AddCity(root);
    panel.goNormal = AddKeyArt(root);
    panel.goTips = AddTipsArt(root);
    AddStartUpView(root, panel);
    AddProgressView(root, panel);
    panel.tileText = kit::Label(root, "tileText", "", kit::Hint, {0, kBarHeight - 84}, {980, 0});
    AddRetryView(root, panel);
}

}  // namespace qv
