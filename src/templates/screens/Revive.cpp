/*
 * Builds the screen shown after a fall, with two offers on one card: a revival for a video, under
 * a countdown, and a free one that shows how to steer. The two use the same places for picture,
 * hint and button, so the panel can show either without the card changing shape. The refusal and
 * the notice belong to the root and serve both.
 */
#include "templates/kit/Kit.h"
#include "templates/screens/Screens.h"
#include "texts/screens.h"
#include "ui/revive/DeathUIPanel.h"

namespace qv {
namespace {

// Shared by both offers; move a part here and it moves in each.
constexpr Vec2 kPictureAt{0, 140};
constexpr Vec2 kHintAt{0, -150};
constexpr Vec2 kReviveAt{0, -320};

void AddVideoOffer(DeathUIPanel& panel, Node& card) {
    Node& offer = *(panel.goContinue = card.AddChild("goContinue"));
    kit::Glow(offer, kit::kPink.WithAlpha(0.6f), kPictureAt, 560);
    // The dark ring has the size and place of the gold one above it, so it comes into view where
    // the gold has run out.
    kit::Ring(offer, "track", kit::kWell, kPictureAt, 420);
    panel.fillAmountImage = kit::Ring(offer, "fillAmountImage", kit::kGold, kPictureAt, 420);
    panel.fillAmountImage->fill = Image::Fill::Clockwise;
    // The countdown is a child of the heart, so the number beats along with it.
    Node& heart = kit::Pulse(kit::Icon(offer, "heart", "heart", kPictureAt - Vec2(0, 12), 280).node(), 1.08f, 1);
    panel.countdownText =
        kit::Label(heart, "countdownText", "", kit::Title.Sized(120).OutlinedIn(kit::Pink.outline), {0, 10}, {200, 0});
    kit::Label(offer, "hint", Text::ReviveHint, kit::Body.Plain(), kHintAt, {780, 0});
    panel.continueButton = kit::Button(offer, "continueButton", Text::Revive, kit::Video, kReviveAt);
    kit::Pulse(panel.continueButton->node(), 1.04f);
}

// A newcomer who has fallen is shown once more how to steer.
void AddFreeOffer(DeathUIPanel& panel, Node& card) {
    Node& offer = *(panel.goGuide = card.AddChild("goGuide"));
    kit::Glow(offer, kit::kPink.WithAlpha(0.5f), kPictureAt, 560);
    // Holds the cat and the hand, so that one animation carries both while the swipe sign stays
    // put.
    Node& steered = offer.AddChild("steered");
    kit::Picture(steered, "cat", "Art/screens/cat_sad.png", {0, 220}, {270, 304});
    kit::Icon(offer, "swipe", "swipe", {0, 20}, 200).color = kit::kGold;
    kit::Icon(steered, "hand", "hand", {16, -36}, 140);
    // The swipe sign was added later and would otherwise cover the cat and the hand.
    steered.MoveToFront();
    // Goes from -150 to 150 and back in 2.4 s, ending where it began so that the loop does not
    // jump.
    steered.Add<Animator>()
        .AddState("Slide", 2.4f)
        .Offset(steered, {{0, {-150, 0, 0}}, {1.2f, {150, 0, 0}}, {2.4f, {-150, 0, 0}}})
        .Looping();
    kit::Label(offer, "hint", Text::GuideTitle, kit::Body.Plain(), kHintAt, {780, 0});
    panel.goGuideButton = kit::Button(offer, "goGuideButton", Text::ReviveFree, kit::Go, kReviveAt);
}

}  // namespace

void BuildDeathUIPanel(Node& root) {
    kit::Screen(root, "DeathUIPanel");
    auto& panel = root.Add<DeathUIPanel>();
    // Raised by 100, the card ends at 100 - 940 / 2 = -370, which leaves room for the refusal at
    // -490.
    Node& card = kit::Popup(root, Text::ReviveTitle, {880, 940}, {0, 100});
    AddVideoOffer(panel, card);
    AddFreeOffer(panel, card);
    panel.goNoThanks = kit::TextButton(root, "goNoThanks", Text::NoThanks, {0, -490});
    kit::FadeIn(panel.goNoThanks->node());
    panel.goContinueTips = kit::Notice(root, "goContinueTips", {0, -50});
    panel.audioSourceDeath = kit::Sound(root, "audioSourceDeath", "tick");
}

}  // namespace qv
