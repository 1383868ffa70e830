/*
 * Builds the loading screen and the combo panel, and adds the shine that other widgets put on
 * their images. The spinner goes to the LoadUI component as a finished node, while ComboUIPanel
 * gets a function that builds an item, along with the pictures and the curve for it.
 */
#include "templates/kit/Kit.h"
#include "templates/widgets/WidgetTemplates.h"
#include "ui/widgets/LoadUI.h"
#include "ui/widgets/animation/ImageShineMaterialAnimation.h"
#include "ui/widgets/combo/ComboItem.h"
#include "ui/widgets/combo/ComboUIPanel.h"

namespace qv {
namespace {

Sprite Judgement(const std::string& name) { return Sprite::Load("Art/judgements/" + name + ".png"); }

void BuildComboItem(Node& root) {
    root.name = "ComboItem";
    root.Add<ComboItem>().head = kit::Picture(root, "head", "", {}, {480, 150});
}

}  // namespace

void BuildLoadUI(Node& root) {
    constexpr int kDots = 10;
    kit::Screen(root, "LoadUI");
    kit::Backdrop(root, 0.55f);
    kit::Disc(root, "well", kit::kInk, {}, 290);
    kit::Pulse(kit::Icon(root, "paw", "paw", {}, 100).node(), 1.12f, 0.8f);

    Node& spinner = kit::Group(root, "goLoading");
    for (int i = 0; i < kDots; ++i) {
        // The age runs from 0 to 0.9 around a circle of radius 104. Dot 5 has an age of 0.5, so it
        // sits at (-104, 0) with a size of 27 and a colour halfway between the two.
        const float age = static_cast<float>(i) / kDots;
        const Vec2 at = 104.f * Vec2(std::cos(2 * kPi * age), std::sin(2 * kPi * age));
        kit::Disc(spinner, "dot", Lerp(kit::kPink, kit::kCyan.WithAlpha(0.35f), age), at, Lerp(40.f, 14.f, age));
    }
    root.Add<LoadUI>().goLoading = spinner;
}

void BuildComboUIPanel(Node& root) {
    kit::Screen(root, "ComboUIPanel");
    auto& panel = root.Add<ComboUIPanel>();
    for (const char* perfect : {"perfect_gold", "perfect_mint", "perfect_pink"}) {
        // The sets differ in the perfect picture alone. Within a set the order is perfect, great,
        // miss.
        panel.allComboData.push_back({Judgement(perfect), Judgement("great"), Judgement("miss")});
    }
    panel.goComboItem = BuildComboItem;
    panel.animationCurve = {{0, 0}, {0.3f, 0.8f}, {1, 1}};
}

Image& AddShine(Image& image) {
    image.UseShader("shine");
    auto& shine = image.node().Add<ImageShineMaterialAnimation>();
    shine.ShineColor = Color::White(0.7f);
    auto& sweep = image.node().Add<Animator>().AddState("Shine", 2.6f).Looping();
    // The band crosses between 0.3 and 1.1, then rests until the state loops at 2.6. The function
    // refers to a component on the animator's own node, so the two go together.
    sweep.Float([&shine](float share) { shine.Percent = share; }, {{0.3f, 0}, {1.1f, 1}});
    return image;
}

}  // namespace qv
