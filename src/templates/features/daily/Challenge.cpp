/*
 * Builds the challenge panel out of two cards in one place, one for the start and one for the
 * result, and a single face over both. The face holds three tiers on a progress bar, then a start
 * view and a result view that overlap. The builders make nodes and hand them to the panel's
 * fields; they don't decide which card, view or button is showing. The grand prize and the notices
 * go on the root, after the face, so that they lie over it.
 */
#include "features/challenge/ChallengeLevelUIPanel.h"
#include "features/challenge/ChallengeTiers.h"
#include "features/prizes/PrizeView.h"
#include "templates/features/daily/DailyScreens.h"
#include "templates/features/prizes/PrizePage.h"
#include "templates/kit/Kit.h"
#include "templates/songs/SongPieces.h"
#include "texts/daily.h"

namespace qv {
namespace {

// High enough to keep clear of the result screen's advertisements.
constexpr Vec2 kCardAt{0, 20};
constexpr Vec2 kCardSize{940, 1280};
constexpr Vec2 kShowpieceAt{0, 345};
// The bar is two pitches long, 626, and centred, so its ends at -313 and 313 fall on the first and
// third tiers and its middle on the second. Tiers and bar must keep sharing this number.
constexpr float kTierPitch = 313;
// A position, not a thickness: the bar and the centres of the tiers lie this far below the middle
// of the face.
constexpr float kBarHeight = -110;

// Makes a tier's marker jump, with a chime, as the bar reaches it.
class TierLight : public Component {
public:
    Ref<Image> marker;
    Ref<Node> goLit;

    // The marker is itself inside goLit, so this works only while IsEnabled tells the image's own
    // switch and not whether its node is active. The component sits on the tier, outside the node
    // that it turns off.
    void OnFrame() override { goLit->SetActive(marker->IsEnabled()); }
    // Puts the light out with the screen, so that a tier still reached springs in and chimes again
    // at the next showing.
    void OnDisable() override { goLit->SetActive(false); }
};

// Index 0 stands at x -313, 1 at 0 and 2 at 313, and asks for one, two or three times kStarsEach.
// Each call appends to three of the panel's lists, so tiers must be added from first to last for a
// list's index to be the tier's.
Node& AddTier(ChallengeLevelUIPanel& panel, Node& tiers, int index, const std::string& icon) {
    Node& tier = kit::Group(tiers, "tier" + std::to_string(index + 1), {(index - 1) * kTierPitch, kBarHeight});
    kit::Disc(tier, "rim", Color::Hex(0xb595ff), {}, 156);
    kit::Disc(tier, "well", Color::Hex(0x1e0d42), {}, 144);
    kit::Icon(tier, "empty", icon, {}, 96).color = Color::Hex(0xc9b4ff, 0.55f);
    Node& lit = kit::SoundOnShow(kit::SpringIn(kit::Group(tier, "lit")), "star");
    kit::Glow(lit, kit::kGold.WithAlpha(0.7f), {}, 280);
    kit::Disc(lit, "rim", kit::kGold, {}, 160);
    kit::Disc(lit, "face", Color::White(), {}, 144).gradient = {Color::Hex(0xff7db5), Color::Hex(0xc9287a)};
    panel.scoresImageList.push_back(kit::Icon(lit, "marker", icon, {}, 108));
    // Must start hidden: the spring and the sound belong to the moment it is shown.
    lit.SetActive(false);
    auto& light = tier.Add<TierLight>();
    light.marker = panel.scoresImageList.back();
    light.goLit = lit;

    Node& goal = kit::Row(tier, "goal", {0, 116}, 6);
    kit::Label(goal, "count", std::to_string((index + 1) * ChallengeTiers::kStarsEach), kit::Body, {}, {34, 0});
    kit::Icon(goal, "icon", "star", {}, 46);

    Node& pay = kit::Panel(tier, "pay", kit::kWell, {0, -132}, {216, 72}, 36).node();
    kit::Icon(pay, "coin", "coin", {-72, 0}, 60);
    panel.goldTextList.push_back(kit::Label(pay, "goldText", "", kit::Amount.Sized(42), {28, 0}, {130, 0}));
    // The tick has the same place in the pill as the amount.
    panel.duigouLsit.push_back(kit::CheckMark(pay, "paid", {28, 0}, 58));
    return tier;
}

void AddTiers(ChallengeLevelUIPanel& panel, Node& face) {
    // Comes before the tiers, so that their discs cover it.
    panel.progressImage = kit::ProgressBar(face, "progressImage", kit::kGold, {0, kBarHeight}, {2 * kTierPitch, 44});
    panel.rewardOneRect = AddTier(panel, face, 0, "star");
    panel.rewardTwoRect = AddTier(panel, face, 1, "crown");
    AddTier(panel, face, 2, "trophy");
}

void AddStartView(ChallengeLevelUIPanel& panel, Node& face) {
    constexpr Vec2 kButtonAt{0, -510};
    panel.goTitle =
        kit::Label(face, "goTitle", Text::ChallengeRule, kit::Hint.Sized(36).Wrapped(), {0, -355}, {820, 100}).node();
    Node& start = kit::Fill(face, "goStart");
    panel.goStart = start;
    kit::Halo(start, kShowpieceAt, 230);
    panel.musicHead = kit::Cover(kit::Bob(kit::Group(start, "song", kShowpieceAt), 8), "musicHead", {}, 310);
    panel.musicNameText = kit::Label(start, "musicNameText", "", kit::Heading.Sized(64), {0, 120}, {820, 0});
    // The two buttons share a place and a caption and differ in style, so no more than one should
    // be active at a time.
    panel.adButton = kit::Button(start, "adButton", Text::Play, kit::Video, kButtonAt);
    panel.levelInButton = kit::Button(start, "levelInButton", Text::Play, kit::Go, kButtonAt);
    kit::Pulse(panel.adButton->node(), 1.04f);
    kit::Pulse(panel.levelInButton->node(), 1.04f);
    panel.closeButton = kit::CloseButton(start);
}

void AddResultView(ChallengeLevelUIPanel& panel, Node& face) {
    Node& end = kit::Fill(face, "goEnd");
    panel.goEnd = end;
    Node& won = kit::Group(end, "goGoldShowText");
    panel.goGoldShowText = won;
    kit::Halo(won, kShowpieceAt, 230);
    kit::Fanfare(won, "fanfare", kShowpieceAt);
    kit::Bob(kit::Icon(won, "coins", "coins", kShowpieceAt, 310).node());
    panel.goldShowText = kit::Label(won, "goldShowText", "", kit::Amount.Sized(110), {0, 140}, {700, 0});

    Node& nothing = kit::Group(end, "goNoGold");
    panel.goNoGold = nothing;
    kit::Glow(nothing, kit::kLilac.WithAlpha(0.4f), kShowpieceAt, 520);
    kit::Bob(kit::Picture(nothing, "cat", "Art/screens/cat_napping.png", kShowpieceAt, {440, 340}).node(), 6, 3);
    kit::Label(nothing, "title", Text::ChallengeNoGold, kit::Heading, {0, 130}, {820, 0});
    kit::Label(nothing, "hint", Text::ChallengeRetry, kit::Hint.Sized(36).Wrapped(), {0, -355}, {820, 100});

    panel.getDounleButton = kit::Button(end, "getDounleButton", Text::DoubleGold, kit::Video, {0, -400});
    kit::Pulse(panel.getDounleButton->node(), 1.04f);
    panel.getNormalButton = kit::Button(end, "getNormalButton", Text::Claim, kit::Go, {0, -550}, kit::kLesserButton);
    // Lies across the gap between the two buttons above, at -400 and -550, so it can only stand in
    // for them, not join them.
    panel.overCloseButton = kit::Button(end, "overCloseButton", Text::Continue, kit::Go, {0, -510});
}

void AddGrandPrize(ChallengeLevelUIPanel& panel, Node& root) {
    const kit::RevealParts reveal = kit::Reveal(root, "goGet", "getButton");
    panel.goGet = reveal.root;
    panel.getButton = reveal.button;
    panel.getImage = reveal.prize.goldImage_2;
    panel.goGetText = kit::LabelOf(reveal.prize.numberText_2->node(), "goGetText");
    panel.startGold = reveal.prize.node();
    // Reaches both nodes through the panel's fields, so it has to follow the lines that set them.
    SetActive({panel.getImage->node(), panel.goGetText->node()}, true);
    panel.spriteOne = kit::IconSprite("coins");
    panel.spriteDuoble = Sprite::Load("Art/daily/treasure.png");
}

}  // namespace

void BuildChallengeLevelUIPanel(Node& root) {
    kit::Screen(root, "ChallengeLevelUIPanel");
    auto& panel = root.Add<ChallengeLevelUIPanel>();
    kit::Backdrop(root);
    panel.goBG = kit::SoundOnShow(kit::Window(root, "goBG", Text::ChallengeTitle, kCardSize, kCardAt), "pop");
    panel.goBGOver = kit::Window(root, "goBGOver", Text::ChallengeResult, kCardSize, kCardAt);
    // Springs in with whichever of the two cards is under it.
    Node& face = kit::SpringIn(kit::Group(root, "face", kCardAt, kCardSize));
    AddTiers(panel, face);
    AddStartView(panel, face);
    AddResultView(panel, face);
    AddGrandPrize(panel, root);
    panel.goStartTips = kit::Notice(root, "goStartTips", {0, -330});
    panel.goEndTips = kit::Notice(root, "goEndTips", {0, -220});
}

}  // namespace qv
