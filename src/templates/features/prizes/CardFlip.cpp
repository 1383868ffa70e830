/*
 * Builds a game of nine cards that are dealt, shown, turned face down and picked. One animator on
 * the table deals all the cards with a single state, while each card has its own animator for its
 * turns. Those only get their states here; starting them is left to the panel and its items. A
 * picked card calls back halfway through its turn to set off one of two fanfares that the whole
 * table shares. The prompts below the table take turns in one place.
 */
#include "features/cardflip/DailyRewardUIPanel.h"
#include "features/cardflip/NewRewardItem.h"
#include "templates/features/prizes/PrizeScreens.h"
#include "templates/kit/Kit.h"
#include "templates/songs/SongPieces.h"
#include "texts/prizes.h"
#include "ui/root/ScreenHelpers.h"
#include "ui/spectrum/PreviewControls.h"
#include "ui/spectrum/SongPreview.h"

namespace qv {
namespace {

// Cards are laid out in rows of three around the fifth, so another number needs a new layout and
// new timings as well.
constexpr int kCards = 9;
constexpr Vec2 kCardSize{280, 340};
constexpr Vec2 kCardPitch{304, 360};
constexpr Vec2 kTableAt{0, 76};
constexpr Vec2 kPictureAt{0, 42};
constexpr float kTurnSeconds = 0.28f;

// The parts of a card that its animations move.
struct Sides {
    Node& body;
    Node& back;
    Node& face;
    Node& won;  // The golden ground and the tick of a card that was taken.
};

// The fanfares lie over all the cards, and go to the one that is taken.
class Fanfares : public Component {
public:
    Ref<Node> forGold, forOthers;

    void PlayOn(const NewRewardItem& item) {
        // Reads the reward at the moment of the turn, so the item must have its data before its
        // pick is played.
        Node& fanfare = item.rewardData->rweardType == RweardType::Gold ? *forGold : *forOthers;
        RestartNotice(&fanfare.SetPosition(item.node().Position()));
    }

    // Or the last one would play again at the next opening.
    void OnDisable() override { SetActive({forGold, forOthers}, false); }
};

void AddSong(NewRewardItem& item, Node& face) {
    // Measured from the cover's centre. The spectrum, the loading icon and the play button all
    // share this corner.
    constexpr Vec2 kCorner{74, -56};
    Node& song = kit::Group(face, "goMusic", kPictureAt);
    item.goMusic = song;
    item.musicHead = kit::Cover(song, "musicHead", {}, 180);
    kit::Disc(song, "rim", Color::White(), kCorner, 96);
    kit::Disc(song, "well", kit::kViolet, kCorner, 84);
    auto& controls = song.Add<PreviewControls>();
    item.previewControls = controls;
    controls.PlayMusicRawImage = kit::Spectrum(song, "PlayMusicRawImage", kCorner, 62);
    controls.goDowload = kit::Spin(kit::Icon(song, "goDowload", "restart", kCorner, 52).node(), 0.8f);
    controls.playButton = kit::Hotspot(song, "playButton", kCorner, {100, 100});
    kit::Icon(controls.playButton->node(), "icon", "play", {3, 0}, 46);
}

// The back and the face have the same size and place in one body, and the body is what gets
// squashed. Picture, role and song share a place on the face too, so a card should show just one
// of them.
Sides AddSides(NewRewardItem& item) {
    Node& body = kit::Group(item.node(), "body");
    Node& back = kit::Picture(body, "back", "Art/prizes/card_back.png", {}, kCardSize).node();
    Node& face = kit::Card(body, "face", {}, kCardSize);

    // Added before the pictures, so that the gold lies behind the prize.
    Node& won = kit::Fill(face, "won").Stretch(0, 8, 0, 0);
    Image& ground = kit::Panel(won, "ground", Color::White(), {}, kCardSize - Vec2(20, 28), 32);
    ground.gradient = {Color::Hex(0xffe9a0), kit::kGold};
    kit::Rays(won, Color::White(), kPictureAt, 250);
    kit::CheckMark(won, "tick", {112, 138}, 72);

    item.headImage = kit::Picture(face, "headImage", "", kPictureAt, {170, 170});
    item.roleHead = kit::Picture(face, "roleHead", "", kPictureAt, {210, 210});
    AddSong(item, face);
    item.goldNumberText = kit::Label(face, "goldNumberText", "", kit::CardTitle, {0, -108}, {246, 0});
    // A new card lies face down, which is also how the state without any tracks leaves it.
    face.SetActive(false);
    won.SetActive(false);
    return {body, back, face, won};
}

// Narrows the card to its edge, changes sides, and widens it again.
AnimatorState& Turn(AnimatorState& state, Node& body, Node& from, Node& to, float start) {
    // A turn from 0.6 changes sides at 0.74 and ends at 0.88. The sides are exchanged at two
    // hundredths of the width, too narrow for the change to be noticed.
    const float edgeOn = start + kTurnSeconds / 2;
    return state.Shown(from, 0, edgeOn)
        .Shown(to, edgeOn)
        .Squash(body, {{start, Vec3(1)}, {edgeOn, {0.02f, 1.08f, 1}}, {start + kTurnSeconds, Vec3(1)}});
}

void Animate(NewRewardItem& item, const Sides& sides, int index, std::function<void()> celebrate) {
    Animator& animator = item.node().Add<Animator>();
    item.rewardAnimator = animator;
    animator.AddState("FaceDown");

    // The others turn in a wave, and wait for the one that was picked to be seen first.
    const float wave = 0.03f * index;
    Turn(animator.AddState("DailyReward_Tips", 1.2f), sides.body, sides.back, sides.face, 0.6f + wave);
    Turn(animator.AddState("DailyReward_Normal", 1.1f), sides.body, sides.face, sides.back, 0.5f + wave);
    // The gold is on from the start but belongs to the face, so it appears with it at 0.14. At
    // that moment the fanfare starts too and the face begins to swell, to drop back with a bounce
    // by 0.9.
    Turn(animator.AddState("DailyReward_Pick", 0.9f), sides.body, sides.back, sides.face, 0)
        .Shown(sides.won)
        .Scale(sides.face, {{kTurnSeconds / 2, 1}, {0.34f, 1.16f, Ease::OutQuad}, {0.9f, 1, Ease::OutBounce}})
        .At(kTurnSeconds / 2, std::move(celebrate));
}

void AddCard(DailyRewardUIPanel& panel, Node& table, AnimatorState& deal, Fanfares& fanfares) {
    // The count before this card is added is its index, so this has to be read before the push
    // below.
    const int index = static_cast<int>(panel.goList.size());
    // Card 0 goes to the upper left at (-304, 360), card 4 to the middle and card 8 to the lower
    // right at (304, -360).
    const Vec2 at = kCardPitch * Vec2(index % 3 - 1, 1 - index / 3);
    Button& button = kit::Hotspot(table, "rewardButton", at, kCardSize);
    Node& card = button.node();
    auto& item = card.Add<NewRewardItem>();
    item.rewardButton = button;
    item.coinsStart = kit::Group(card, "coinsStart", {0, 95});
    panel.goList.push_back(item);

    // The callback keeps references to the card and the fanfares, so both have to live as long as
    // the card's animator.
    Animate(item, AddSides(item), index, [&item, &fanfares] { fanfares.PlayOn(item); });

    // Card 0 leaves at 0.15 and card 8 at 0.47, to land at 0.77, within the deal's 0.8 seconds.
    const float leaves = 0.15f + 0.04f * index;
    // An offset of minus its own position puts each card in the middle of the table, where they
    // form a pile fanned from -16 to 16 degrees. Each then slides to an offset of zero and
    // straightens.
    deal.Offset(card, {{leaves, {-at, 0}}, {leaves + 0.3f, {}, Ease::OutCubic}})
        .Roll(card, {{leaves, 4.f * (index - 4)}, {leaves + 0.3f, 0}});
}

void AddTable(DailyRewardUIPanel& panel, Node& window) {
    Node& table = kit::Group(window, "table", kTableAt);
    // Has to exist before the cards, whose callbacks refer to it.
    auto& fanfares = window.Add<Fanfares>();
    fanfares.forGold = kit::Fanfare(window, "forGold", {}, "unlock");
    fanfares.forOthers = kit::Fanfare(window, "forOthers", {});
    SetActive({fanfares.forGold, fanfares.forOthers}, false);
    AudioSource& whoosh = kit::Sound(table, "sound", "whoosh");
    panel.startAnimator = table.Add<Animator>();
    AnimatorState& deal = panel.startAnimator->AddState("In", 0.8f);
    // Sounds just as the first card leaves the pile.
    deal.At(0.15f, [&whoosh] { kit::Play(whoosh); });
    for (int i = 0; i < kCards; ++i) AddCard(panel, table, deal, fanfares);
}

void AddPrompts(DailyRewardUIPanel& panel, Node& window) {
    // The call to pick, the final message, the video button and the reminder share this spot, so
    // they should be shown one at a time.
    constexpr Vec2 kAt{0, -586};
    panel.goText =
        kit::Pulse(kit::Label(window, "goText", Text::CardsPick, kit::Heading.Sized(68), kAt, {820, 0}).node());
    panel.OverText = kit::Label(window, "OverText", Text::CardsAllTaken, kit::Amount.Sized(64), kAt, {880, 0});
    kit::SpringIn(panel.OverText->node());

    panel.playVideoButton = kit::Button(window, "playVideoButton", Text::CardsOneMore, kit::Video, kAt);
    // The bubble with the count hangs on the button, so it springs in and hides along with it.
    Node& button = kit::SpringIn(panel.playVideoButton->node());
    panel.numberText = kit::CountBubble(button, "count", "numberText", {}, 116);

    panel.goTimer = kit::SoundOnShow(kit::Fill(window, "goTimer"), "pop");
    panel.goTimer->Add<Image>(Color::Black(0));
    Node& pill = kit::Panel(*panel.goTimer, "pill", kit::kInk, kAt, {880, 150}, 75).node();
    kit::Label(pill, "label", Text::CardsRemember, kit::Amount.Sized(58), {}, {800, 0});
}

}  // namespace

void BuildDailyRewardUIPanel(Node& root) {
    kit::Screen(root, "DailyRewardUIPanel");
    auto& panel = root.Add<DailyRewardUIPanel>();
    panel.preview = kit::Preview(root);
    Node& window = kit::Popup(root, Text::CardsTitle, {980, 1420}, {0, 20});
    panel.closeButton = kit::CloseButton(window);
    kit::SpringIn(panel.closeButton->node());
    AddTable(panel, window);
    AddPrompts(panel, window);
    panel.goTap = kit::Notice(root, "goTap", {0, -376});
    // The finished screen is left switched off, and appears only when something activates it.
    root.SetActive(false);
}

}  // namespace qv
