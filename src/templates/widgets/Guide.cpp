/*
 * Builds two guide overlays, a tour in steps and a rectangle highlight. BuildGuideMask creates the
 * advice cards, the closing popup, the hand and the background under one root, and stores them in
 * the GuideMask component that works with them. The first five steps differ in name and text
 * alone, while the closing one has a button and an animator node of its own.
 */
#include "platform/widgets/Canvas.h"
#include "templates/kit/Kit.h"
#include "templates/widgets/WidgetTemplates.h"
#include "texts/widgets.h"
#include "ui/widgets/guide/EventPenetrate.h"
#include "ui/widgets/guide/GuideMask.h"
#include "ui/widgets/guide/RectGuidance.h"

namespace qv {
namespace {

void BuildOverlay(Node& root) {
    kit::Screen(root, "guide");
    root.Add<Image>().UseShader("guideMask");
    root.Add<EventPenetrate>();
}

// A cat with a word of advice, high up and clear of the floors and sheets that it talks about.
Node& Step(Node& root, std::string name, int text) {
    Node& step = kit::Top(root, std::move(name));
    Node& card = kit::Card(step, "card", {0, -380}, {940, 240});
    kit::Rim(card, "rim", kit::kGold);
    kit::Disc(card, "disc", kit::kViolet, {-345, 4}, 180);
    kit::Wiggle(kit::Icon(card, "cat", "cat", {-345, 6}, 140).node());
    // In a card 940 wide, the text box runs from -225 to 425 and so clears the disc, whose right
    // edge is at -255.
    kit::Label(card, "text", text, kit::CardTitle.Left().Wrapped(), {100, 4}, {650, 190});
    return step;
}

void AddClosingStep(Node& root, GuideMask& mask) {
    mask.goGuideSix = kit::Fill(root, "goGuideSix");
    Node& card = kit::Popup(*mask.goGuideSix, Text::GuideDoneTitle, {880, 860});
    kit::Rays(card, kit::kGold.WithAlpha(0.5f), {0, 150}, 440);
    kit::Icon(card, "house", "home", {0, 165}, 300).color = kit::kGold;
    kit::Wiggle(kit::Icon(card, "cat", "cat", {0, 115}, 170).node());
    kit::Sparkles(card, {0, 150}, {460, 280});
    kit::Label(card, "text", Text::GuideDone, kit::Body.Wrapped(), {0, -100}, {740, 170});
    mask.goGuideSixButton = kit::Button(card, "goGuideSixButton", Text::GuideUnderstood, kit::Go, {0, -295});

    mask.goGuideSixAnimator = kit::Fill(*mask.goGuideSix, "goGuideSixAnimator");
    // Moves the finished card under the animator node, so that whatever moves or scales that node
    // carries the card along. Keeping the local pose leaves the layout as it was built.
    card.SetParent(mask.goGuideSixAnimator, Node::Keep::LocalPose);
}

// The fingertip is at the node's origin.
Node& Hand(Node& root) {
    Node& hand = kit::Group(root, "goGuideHand");
    Node& ripple = kit::Ring(hand, "ripple", Color::White(), {}, 150).node();
    // The pivot lies at the fingertip, so the finger shrinks and tilts about the spot it points
    // at.
    Node& finger = kit::Icon(hand, "finger", "hand", {}, 190).node().SetPivot({0.4f, 0.92f}).SetLocalEuler({0, 0, 22});
    // The finger is smallest at 0.3, and the ripple appears around that moment, from 0.28 to 0.32.
    // It has faded by 1, which leaves a short rest before the loop restarts at 1.1.
    hand.Add<Animator>()
        .AddState("Tap", 1.1f)
        .Scale(finger, {{0, 1}, {0.3f, 0.84f}, {0.65f, 1}})
        .Scale(ripple, {{0.3f, 0.2f}, {1, 1.2f, Ease::OutCubic}})
        .Opacity(ripple, {{0.28f, 0}, {0.32f, 1}, {1, 0}})
        .Looping();
    return hand;
}

}  // namespace

void BuildGuideMask(Node& root) {
    // It stands outside the panel root, on a canvas of its own above every screen.
    constexpr int kCanvasOrder = 5;
    root.name = "GuideMask";
    root.Add<Canvas>(kCanvasOrder);
    auto& mask = root.Add<GuideMask>();
    // Handed over as a function and not called here, so no overlay exists yet at this point.
    mask.goGuideSystem = BuildOverlay;
    mask.goParent = kit::Fill(root, "goParent");
    mask.goGuideOne = Step(root, "goGuideOne", Text::GuideWelcome);
    mask.goGuideTwo = Step(root, "goGuideTwo", Text::GuideFurnish);
    mask.goGuideThree = Step(root, "goGuideThree", Text::GuidePickPiece);
    mask.goGuideFour = Step(root, "goGuideFour", Text::GuideSeat);
    mask.goGuideFive = Step(root, "goGuideFive", Text::GuidePickCat);
    AddClosingStep(root, mask);
    mask.goGuideHand = Hand(root);
    mask.goBG = kit::Fill(root, "goBG").Add<Image>(Color::Black(0)).node();
    mask.goBG->SetActive(false);
    // Comes after the assignments above, so that the component has its nodes by then.
    mask.IsStart();
}

void BuildRectGuidance(Node& root) {
    kit::Screen(root, "RectGuidance");
    root.Add<Image>().UseShader("guideRectangle");
    root.Add<GuidanceEventPenetrate>();
    root.Add<RectGuidance>();
}

}  // namespace qv
