/*
 * Builds the progress bar of a run, the markers for it and the score beneath. The markers are
 * handed over as templates, so the panel can stamp out as many as it needs under goParent. Each
 * stamped marker carries its own animator, which turns the empty icon into a lit one and then
 * keeps it glowing.
 */
#include "templates/kit/Kit.h"
#include "templates/screens/Screens.h"
#include "ui/hud/NewStarItem.h"
#include "ui/hud/ProgressScoreUIPanel.h"

namespace qv {
namespace {

// The returned function holds its own copy of the icon name, since it may be called long after
// Marker has returned.
Template Marker(const std::string& icon) {
    return [icon](Node& root) {
        constexpr float kSize = 84;
        root.name = icon;
        Node& ring = kit::Ring(root, "ring", kit::kGold, {}, kSize).node();
        Node& glow = kit::Glow(root, kit::kGold.WithAlpha(0.7f), {}, 2 * kSize).node();
        Node& empty = kit::Icon(root, "empty", icon + "_empty", {}, 0.86f * kSize).node();
        Node& lit = kit::Icon(root, "lit", icon, {}, kSize).node();
        // A fresh marker shows just its empty icon; the states below switch the other three on.
        SetActive({ring, glow, lit}, false);

        auto& animator = root.Add<Animator>();
        root.Add<NewStarItem>().goStarAnimator = animator;
        animator.AddState("Normal");
        // Lights the marker in 0.55 s: the icon swells from 0.4 to 1.7 by 0.2 s and settles at 1,
        // while the ring spreads and fades to nothing.
        animator.AddState("StarBG", 0.55f)
            .Hidden(empty)
            .Shown(lit)
            .Shown(glow)
            .Shown(ring)
            .Scale(lit, {{0, 0.4f}, {0.2f, 1.7f, Ease::OutQuad}, {0.55f, 1, Ease::OutBack}})
            .Roll(lit, {{0, -70}, {0.4f, 0, Ease::OutBack}})
            .Scale(ring, {{0, 0.6f}, {0.55f, 2.6f, Ease::OutCubic}})
            .Opacity(ring, {{0.1f, 1}, {0.55f, 0}})
            .Then("StarBG_Loop");
        // The glow goes from 1 to 0.4 and back to 1, so the loop has no visible seam.
        animator.AddState("StarBG_Loop", 1.6f)
            .Hidden(empty)
            .Shown(lit)
            .Shown(glow)
            .Opacity(glow, {{0, 1}, {0.8f, 0.4f}, {1.6f, 1}})
            .Looping();
    };
}

}  // namespace

void BuildProgressScoreUIPanel(Node& root) {
    constexpr Vec2 kBarSize{660, 36};
    auto& panel = root.Add<ProgressScoreUIPanel>();
    // The x is -660 / 2 - 14 = -344, meant as the bar's left end: the next line moves the pivot
    // there.
    panel.progressImage = kit::ProgressBar(root, "progressImage", kit::kCyan, {-kBarSize.x / 2 - 14, -92}, kBarSize);
    panel.progressBG = panel.progressImage->node().Parent()->SetPivot({0, 0.5f}).Get<Image>();
    kit::Rim(panel.progressBG->node(), "rim", Color::White(0.35f), kBarSize.y / 2);
    panel.goParent = root.AddChild("goParent");
    panel.goStar = Marker("star");
    panel.goCrown = Marker("crown");
    panel.goTrophy = Marker("trophy");

    Node& score = kit::Group(root, "score", {0, -216});
    const kit::TextStyle digits = kit::Title.Sized(108);
    panel.scoreTextBG = kit::Glow(score, kit::kCyan, {}, 300);
    // The resting 0.25 is also where the Score state ends, so the glow does not jump after a
    // flash.
    Node& glow = panel.scoreTextBG->node().SetOpacity(0.25f);
    // Added before the white score and set 5 lower, so that it shows beneath it as a pink edge.
    // Both need the same text.
    panel.scoreTextTwo = kit::Label(score, "scoreTextTwo", "0", digits.Colored(kit::kPink), {0, -5}, {350, 0});
    panel.scoreText = kit::Label(score, "scoreText", "0", digits, {}, {350, 0});
    panel.scoreTextAnimator = score.Add<Animator>();
    panel.scoreTextAnimator->AddState("Rest");
    panel.scoreTextAnimator->AddState("Score", 0.2f)
        .Scale(score, {{0, 1.18f}, {0.2f, 1, Ease::OutQuad}})
        .Opacity(glow, {{0, 0.8f}, {0.2f, 0.25f}});
}

}  // namespace qv
