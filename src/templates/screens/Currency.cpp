/*
 * Builds the currency bar, with its gold and star counters, and the free gold window. Each builder
 * adds its panel component to the root and then fills the component's fields with the widgets it
 * makes. The bar also keeps a function that builds a flying coin, and its onCoinArrived event
 * makes the counter bump and chink.
 */
#include "templates/kit/Kit.h"
#include "templates/screens/Screens.h"
#include "texts/screens.h"
#include "ui/currency/GoldMoveAnimator.h"
#include "ui/currency/GoldUIPanel.h"
#include "ui/currency/TokensUIPanel.h"

namespace qv {
namespace {

constexpr Vec2 kCounterSize{280, 80};

// Passed on as a function, so a coin is built on whatever node it is called with. The roll starts
// and ends at -14 degrees, so the loop has no jump.
void BuildFlyingCoin(Node& root) {
    root.name = "goMoveGold";
    Node& coin = kit::SpringIn(kit::Icon(root, "coin", "coin", {}, 96).node());
    root.Add<Animator>().AddState("Turn", 0.5f).Roll(coin, {{0, -14}, {0.25f, 14}, {0.5f, -14}}).Looping();
    root.Add<GoldMoveAnimator>();
}

void AddGoldCounter(TokensUIPanel& bar, Node& top) {
    // The touch area is 300 by 108, a little larger than the pill it surrounds.
    bar.coinsButton = kit::Hotspot(top, "coinsButton", {374, -92}, {kCounterSize.x + 20, 108});
    Node& counter = bar.coinsButton->node();
    kit::Panel(counter, "pill", kit::kInk.WithAlpha(0.75f), {}, kCounterSize, kCounterSize.y / 2);
    bar.goldIcon = kit::Icon(counter, "goldIcon", "coin", {-108, 0}, 88).node();
    // A width of 132 around 4 spans -62 to 70, which just fits between the coin, ending at -64,
    // and the plus, starting at 75.
    bar.coinsText = kit::Label(counter, "coinsText", "0", kit::Body.Plain(), {4, 0}, {132, 0});
    Node& plus = kit::Disc(counter, "plus", kit::kGreen, {104, 0}, 58).node();
    kit::Icon(plus, "icon", "plus", {}, 32);
    bar.goRad = kit::RedDot(kit::Group(plus, "corner", {28, 32}).SetLocalScale(0.7f), "goRad");

    Animator& bump = bar.goldIcon->Add<Animator>();
    bump.AddState("Rest");
    bump.AddState("Bump", 0.18f).Scale(*bar.goldIcon, {{0, 1.3f}, {0.18f, 1}});
    AudioSource& chink = kit::Sound(counter, "sound", "coin");
    // The captures refer to the components themselves and not to local variables, so they stay
    // valid after this function returns, for as long as the counter exists. While the icon's
    // animator is not live, a coin arrives with neither bump nor sound.
    bar.onCoinArrived.Add(bar, [&bump, &chink] {
        if (!bump.IsLive()) return;
        bump.Play("Bump");
        kit::Play(chink);
    });
}

}  // namespace

void BuildTokensUIPanel(Node& root) {
    kit::Screen(root, "TokensUIPanel");
    auto& bar = root.Add<TokensUIPanel>();
    Node& top = kit::Top(root);
    AddGoldCounter(bar, top);
    bar.goStar =
        kit::Panel(top, "goStar", kit::kInk.WithAlpha(0.75f), {414, -228}, {200, kCounterSize.y}, kCounterSize.y / 2)
            .node();
    kit::Icon(*bar.goStar, "icon", "star", {-68, 2}, 88);
    bar.goStarText = kit::Label(*bar.goStar, "goStarText", "0", kit::Body.Plain(), {30, 0}, {110, 0});
    // Fills the whole root instead of the top strip, so that what is put in it can cross the
    // screen.
    bar.tokenParent = kit::Fill(root, "tokenParent");
    bar.goMoveGold = BuildFlyingCoin;
}

void BuildGoldUIPanel(Node& root) {
    constexpr Vec2 kPileAt{0, 130};
    // Button, count bubble and the note about tomorrow all use this place, so the button and the
    // note overlap unless one of them is hidden.
    constexpr Vec2 kButtonAt{0, -270};
    kit::Screen(root, "GoldUIPanel");
    auto& panel = root.Add<GoldUIPanel>();
    kit::Backdrop(root);
    Node& card = kit::SoundOnShow(kit::Window(root, "goBG", Text::FreeGoldTitle, {880, 840}), "pop");
    panel.goBG = card;
    panel.closeButton = kit::CloseButton(card);

    kit::Halo(card, kPileAt, 250);
    panel.startVec = kit::Bob(kit::Icon(card, "startVec", "coins", kPileAt, 300).node());
    panel.goldText = kit::Label(card, "goldText", "", kit::Amount.Sized(100), {0, -90}, {600, 0});

    panel.getButton = kit::Button(card, "getButton", Text::Claim, kit::Video, kButtonAt);
    panel.redText = kit::CountBubble(card, "goRed", "redText", kButtonAt);
    // CountBubble returns the label, and the bubble around it is the label's parent. Hiding the
    // bubble means switching that parent.
    panel.goRed = panel.redText->node().Parent();
    panel.goSpent =
        kit::Label(card, "goSpent", Text::FreeGoldTomorrow, kit::Body.Plain().Wrapped(), kButtonAt, {700, 130}).node();
    panel.goTips = kit::Notice(root, "goTips", {0, -50});
}

}  // namespace qv
