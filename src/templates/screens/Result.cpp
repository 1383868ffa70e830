/*
 * Builds the result screen: the cheering cat, the awards, the score, the wheel that multiplies the
 * gold and the buttons to claim it. BuildSettlementUIPanel lays these out from back to front and
 * each helper stores what it makes in the SettlementUIPanel, which then drives the show. The wheel
 * reads its bands from the panel's own kBands, so the picture and the panel share one table. The
 * root is left inactive at the end.
 */
#include <fmt/core.h>

#include "platform/widgets/CanvasParticles.h"
#include "templates/ads/NativeAdCard.h"
#include "templates/cats/ModelView.h"
#include "templates/kit/Kit.h"
#include "templates/screens/Screens.h"
#include "texts/screens.h"
#include "ui/result/SettlementUIPanel.h"
#include "ui/result/StarCrownShowAnimator.h"

namespace qv {
namespace {

// Centre of the rays and the glow; the cat itself is placed 70 higher, at y 325.
constexpr Vec2 kCatAt{0, 255};

// Adds the three ways a won award can move: slammed down with a ring, a short bounce, or a plain
// growth from nothing. The ring stays unseen until 0.13 s and is full at 0.14 s, just before the
// icon lands at 0.16 s.
void AddReveals(Animator& animator, Node& lit, Node& ring) {
    animator.AddState("Win_Star", 0.6f)
        .Scale(lit, {{0, 2.4f}, {0.16f, 0.85f, Ease::InQuad}, {0.4f, 1, Ease::OutBack}})
        .Roll(lit, {{0, 40}, {0.16f, 0}})
        .Opacity(lit, {{0, 0}, {0.1f, 1}})
        .Scale(ring, {{0.14f, 0.5f}, {0.6f, 2, Ease::OutCubic}})
        .Opacity(ring, {{0.13f, 0}, {0.14f, 1}, {0.6f, 0}});
    animator.AddState("ScoerLine", 0.4f).Scale(lit, {{0, 1}, {0.15f, 1.4f}, {0.4f, 1, Ease::OutBack}});
    animator.AddState("Home_Star", 0.35f).Scale(lit, {{0, 0}, {0.35f, 1, Ease::OutBack}});
}

// The three stand in an arch, and each sounds a step higher than the one before.
StarCrownShowAnimator& AddAward(Node& group, const std::string& icon, int place) {
    // The ratios are close to those of a major chord: root, third and fifth.
    constexpr float kPitches[] = {1, 1.26f, 1.5f};
    // Places 0, 1 and 2 give sides -1, 0 and 1. The outer two thus stand at x -240 and 240, 30
    // below the centre and tilted in opposite ways, while the middle one is larger, upright and 30
    // above.
    const float side = place - 1.f;
    const float size = place == 1 ? 260 : 200;
    Node& socket = kit::Icon(group, icon, icon + "_empty", {side * 240, place == 1 ? 30 : -30}, size).node();
    socket.SetLocalEuler({0, 0, -12 * side});
    auto& award = socket.Add<StarCrownShowAnimator>();

    // The lit icon and its effects get a node of their own, apart from the empty socket, so that
    // the socket remains in view without them.
    Node& effect = socket.AddChild("animator");
    kit::Glow(effect, kit::kGold.WithAlpha(0.5f), {}, 1.7f * size);
    // Starts unseen, as Win_Star is the one state that touches its opacity.
    Node& ring = kit::Ring(effect, "ring", Color::Hex(0xffe9a0), {}, size).node().SetOpacity(0);
    award.goSatr = kit::Icon(effect, "goSatr", icon, {}, size);
    kit::Sparkles(effect, {}, Vec2(size)).rate = 2;
    award.animator = effect.Add<Animator>();
    // Needs goSatr and the animator, so both must be set by now.
    AddReveals(*award.animator, award.goSatr->node(), ring);
    award.audioSource = kit::Sound(socket, "audioSource", "star");
    award.audioSource->SetPitch(kPitches[place]);
    return award;
}

void AddAwards(SettlementUIPanel& result, Node& root) {
    for (const std::string icon : {"star", "crown", "trophy"}) {
        // The three groups lie on the same spot, so they are meant to be seen one at a time.
        Node& group = kit::SpringIn(kit::Group(root, icon + "Group", {0, 560}));
        result.allGoStar.push_back(group);
        // The list is flat, three to a group: the index is 3 * group + place, so the middle crown
        // is 3 * 1 + 1 = 4.
        for (int place = 0; place < 3; ++place) result.goStarList.push_back(AddAward(group, icon, place));
    }
}

void AddScore(SettlementUIPanel& result, Node& root) {
    Node& row = kit::Row(root, "score", {0, -10}, 0);
    result.scoreText = kit::Label(row, "scoreText", "0", kit::Title.Sized(140));
    // Limits the width a long score may take.
    result.scoreText->fitWidth = 620;
    result.goBest = kit::SpringIn(kit::Badge(root, "goBest", Text::NewBest, kit::kRed, {350, 120}, {290, 76}));
    kit::SoundOnShow(*result.goBest, "pop");
}

Color BandColor(int multiple) {
    // Any multiple other than 2, 3 or 4 gets red.
    switch (multiple) {
        case 2: return kit::kGreen;
        case 3: return Color::Hex(0x2b8df0);
        case 4: return Color::Hex(0xa65cf2);
        default: return kit::kRed;
    }
}

void AddWheel(SettlementUIPanel& result, Node& parent) {
    constexpr auto& kBands = SettlementUIPanel::kBands;
    constexpr float kEnd = 468;  // The outer bands reach past where the pointer turns.
    Node& wheel = kit::Panel(parent, "wheel", kit::kInk, {0, -190}, {2 * kEnd + 24, 132}, 44).node();
    result.rewardsImage = kit::Picture(parent, "rewardsImage", "Art/screens/pointer.png", {0, -272}, {72, 66}).node();

    // The state moves nothing by itself. It loops so that the drivers added below keep running,
    // and they ignore the time they are given.
    auto& sweep = wheel.Add<Animator>().AddState("Sweep", 1).Looping();
    for (std::size_t i = 0; i < std::size(kBands); ++i) {
        // A band runs from its own start to the start of the next, so kBands must be in rising
        // order. The first start and the last end are replaced by -468 and 468.
        const float from = i == 0 ? -kEnd : kBands[i].from;
        const float to = i + 1 == std::size(kBands) ? kEnd : kBands[i + 1].from;
        const Color color = BandColor(kBands[i].multiple);
        // The band is drawn 6 narrower than its range to leave a gap: a range of 100 to 200 gives
        // a centre of 150 and a width of 94.
        Image& band = kit::Panel(wheel, "band", Color::White(), {(from + to) / 2, 0}, {to - from - 6, 104}, 30);
        band.gradient = {Lerp(color, Color::White(), 0.25f), color};
        kit::Label(band.node(), "label", fmt::format("x{}", kBands[i].multiple), kit::Body.Sized(46), {}, {120, 0});
        // The band under the pointer stands out.
        sweep.Drive([&band, pointer = result.rewardsImage, from, to](float) {
            // The start counts and the end does not, so on a border just the right-hand band
            // grows. The comparison holds because the wheel and the pointer share a parent and the
            // wheel is centred at x 0.
            const float x = pointer->AnchoredPosition().x;
            band.node().SetLocalScale({1, x >= from && x < to ? 1.16f : 1, 1});
        });
    }
}

void AddButtons(SettlementUIPanel& result, Node& parent) {
    result.ad_Button = kit::Button(parent, "ad_Button", Text::Claim, kit::Video, {0, -410}, {780, 160});
    Label& claim = kit::LabelOf(*result.ad_Button);
    claim.fitWidth = 300;
    // The row that holds the button's caption; the coin and the amount are added to it so that
    // they follow the word.
    Node& offer = *claim.node().Parent();
    kit::Icon(offer, "coin", "coin", {}, 72);
    // Of a fixed width, so that the words do not shake as the number changes.
    result.playGoldText = kit::Label(offer, "playGoldText", "",
                                     kit::Heading.Sized(62).OutlinedIn(kit::Amber.outline).Left(), {}, {180, 0});
    // Hung on the button itself, not in the row, so it can sit at the corner without pushing the
    // words aside.
    Node& badge = kit::Badge(result.ad_Button->node(), "multiple", "", kit::kRed, {356, 68}, {120, 72});
    result.multipleText = kit::LabelOf(kit::Pulse(badge, 1.12f, 0.8f), "multipleText");
    // The coins burst from the claim and fly up to the gold, clear of the score.
    result.goGoldStartPosition = kit::Group(parent, "goGoldStartPosition", {0, -410});

    result.noThanksButton = kit::Hotspot(parent, "noThanksButton", {0, -574}, {760, 104});
    Node& words = kit::Row(kit::FadeIn(result.noThanksButton->node()), "content", {}, 14);
    const kit::TextStyle quiet = kit::Hint.Sized(44).Colored(Color::Hex(0xeadfff));
    kit::Label(words, "label", Text::NoThanks, quiet).fitWidth = 500;
    kit::Icon(words, "coin", "coin", {}, 48);
    result.plainGoldText = kit::Label(words, "plainGoldText", "", quiet);
    result.plainGoldText->fitWidth = 170;
}

}  // namespace

void BuildSettlementUIPanel(Node& root) {
    kit::Screen(root, "SettlementUIPanel");
    auto& result = root.Add<SettlementUIPanel>();
    kit::FadeIn(kit::Page(root).node());
    kit::Rays(root, Color::White(0.2f), kCatAt, 1500);
    kit::Glow(root, Color::Hex(0xff9ad5, 0.55f), kCatAt, 760);
    result.goVictoryParticle = kit::Confetti(root, "goVictoryParticle", {0, 420}).node();

    result.musicNameText = kit::Label(root, "musicNameText", "", kit::Title.Sized(68), {0, 765}, {960, 0});
    kit::SpringIn(AddCheeringCat(root, "cat", kCatAt + Vec2(0, 70), 600));
    AddAwards(result, root);
    AddScore(result, root);
    // The wheel and the buttons share this parent, so that they slide in as one.
    Node& gold = kit::SlideIn(root.AddChild("gold"), {0, -80});
    AddWheel(result, gold);
    AddButtons(result, gold);
    result.dotEase = Ease::InOutSine;

    BuildAdmobNative(root.AddChild("AdmobNative"));
    result.goNewTips = kit::Notice(root, "goNewTips", {0, -10});
    result.mainAudioSource = kit::Sound(root, "mainAudioSource", "victory");
    // With the root inactive below, the sound waits for the screen to be shown instead of starting
    // while it is built.
    result.mainAudioSource->playOnEnable = true;
    root.SetActive(false);
}

}  // namespace qv
