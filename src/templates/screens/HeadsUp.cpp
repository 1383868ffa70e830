/*
 * Builds what is shown during a run: the portal mask, the progress bar with the pause button,
 * hearts, coins, the skill area and flat judgements. The pieces are handed to InternalUIController
 * through its fields. Hearts, flying hearts and skill items are handed over as functions that
 * build one on a given node. The animator states set up here are the names by which the effects
 * are played.
 */
#include "run/view/PortalMask.h"
#include "templates/kit/Kit.h"
#include "templates/scenes/PortalCurtain.h"
#include "templates/screens/Screens.h"
#include "texts/judgements.h"
#include "ui/currency/GoldMoveAnimator.h"
#include "ui/hud/HeartIcon.h"
#include "ui/hud/InternalUIController.h"
#include "ui/hud/ProgressScoreUIPanel.h"

namespace qv {
namespace {

constexpr float kHeartSize = 66;
constexpr int kHeartsInARow = 5;

// The fill is a child of the frame, so the swell of Gain and the shake of Lose move both. The lost
// copy hangs on the root beside them and flies off without being shaken.
void BuildHeart(Node& root) {
    root.name = "heart";
    auto& heart = root.Add<HeartIcon>();
    Node& frame = kit::Icon(root, "frame", "heart_empty", {}, kHeartSize).node();
    heart.fill = kit::Icon(frame, "fill", "heart", {}, kHeartSize).node();
    // A new heart starts empty.
    heart.fill->SetActive(false);
    // What is seen to leave, since the fill itself goes at once.
    Node& lost = kit::Icon(root, "lost", "heart", {}, kHeartSize).node();
    lost.SetActive(false);

    heart.animator = root.Add<Animator>();
    heart.animator->AddState("Rest");
    heart.animator->AddState("Gain", 0.35f).Scale(frame, {{0, 1.6f}, {0.35f, 1, Ease::OutBack}});
    // The copy is shown until 0.59 in a state of 0.6 seconds, so it is already off when the state
    // ends. It swells first, then falls, tilts and fades, while the frame's shake is over by 0.32.
    heart.animator->AddState("Lose", 0.6f)
        .Shown(lost, 0, 0.59f)
        .Scale(lost, {{0, 1}, {0.15f, 1.9f, Ease::OutQuad}, {0.6f, 1.4f}})
        .Offset(lost, {{0.15f, {}}, {0.6f, {20, -150, 0}, Ease::InQuad}})
        .Roll(lost, {{0.1f, 0}, {0.6f, -40}})
        .Opacity(lost, {{0.3f, 1}, {0.6f, 0}})
        .Roll(frame, {{0, 0}, {0.08f, 16}, {0.2f, -12}, {0.32f, 0}});
}

void BuildFlyingHeart(Node& root) {
    root.name = "goLove";
    kit::Glow(root, kit::kPink, {}, 220);
    kit::Icon(root, "heart", "heart", {}, 96);
    root.Add<GoldMoveAnimator>();
    kit::SoundOnShow(root, "heart");
}

void AddHearts(InternalUIController& hud, Node& top) {
    hud.goNewHp = kit::Group(top, "goNewHp", {-348, -246});
    // Room for two rows of five hearts, 330 by 132.
    hud.goParentHp = kit::Group(*hud.goNewHp, "goParentHp", {}, {kHeartsInARow * kHeartSize, 2 * kHeartSize});
    // The alignment packs the hearts from the left and the top, so a short row does not drift to
    // the middle.
    hud.goParentHp->Add<GridLayout>(kHeartsInARow, Vec2(kHeartSize)).alignment = {0, 1};
    hud.goHp = BuildHeart;
    hud.goLove = BuildFlyingHeart;
}

// The bump scales only the coin icon, so the pill and the number hold still.
void AddCoins(InternalUIController& hud, Node& top) {
    constexpr Vec2 kCentre{412, -214};
    constexpr Vec2 kIconAt{-66, 0};
    Node& pill = kit::Panel(top, "goCoins", kit::kWell, kCentre, {200, 72}, 36).node();
    Node& icon = kit::Icon(pill, "icon", "coin", kIconAt, 76).node();
    hud.goCoins = pill;
    hud.goCoinsText = kit::Label(pill, "goCoinsText", "0", kit::Body, {32, 0}, {112, 0});
    hud.coinsAnimator = pill.Add<Animator>();
    hud.coinsAnimator->AddState("Rest");
    hud.coinsAnimator->AddState("Coins", 0.22f).Scale(icon, {{0, 1.4f}, {0.22f, 1, Ease::OutQuad}});
    // This group belongs to the top strip and not to the pill, so the pill's centre is added to
    // put it right over the coin: (412 - 66, -214) is (346, -214).
    hud.skillBg = kit::Group(top, "skillBg", kCentre + kIconAt);
}

void AddSkillArea(InternalUIController& hud, Node& top) {
    hud.goSkill = kit::Group(top, "goSkill", {456, -320});
    hud.skillItemParent = kit::Group(*hud.goSkill, "skillItemParent", {}, {96, 96});
    // The function captures nothing, so it can be kept and called long after this one has
    // returned.
    hud.goSkillItem = [](Node& item) {
        item.name = "goSkillItem";
        kit::SpringIn(kit::Icon(item, "icon", "sparkles", {}, 96).node());
    };
}

// The run shows its judgements in the world; these flat ones stay hidden unless they are asked for.
void AddJudgements(InternalUIController& hud, Node& top) {
    Node& combo = kit::Group(top, "comboAnimator", {0, -420});
    hud.comboAnimator = combo.Add<Animator>();
    hud.comboAnimator->AddState("Rest");
    // Makes a hidden word and the state that shows it under the same name. As with the hearts, the
    // word is off by 0.59, before the state's end at 0.6. The lambda works on local references and
    // is used only while this function runs.
    const auto add = [&](const char* state, int word, Color color, float peak) -> Node& {
        Node& text = kit::Label(combo, state, word, kit::Title.Colored(color)).node();
        text.SetActive(false);
        hud.comboAnimator->AddState(state, 0.6f)
            .Shown(text, 0, 0.59f)
            .Scale(text, {{0, peak}, {0.2f, 1, Ease::OutBack}});
        return text;
    };
    add("Great", Text::LandedGreat, kit::kCyan, 1.2f);
    // The three versions of Perfect start larger each time, from 1.3 to 1.7, in different colours.
    // The braced list is evaluated from left to right, so comboText holds their counts in this
    // order.
    for (Node* perfect : {&add("Perfect", Text::LandedPerfect, Color::White(), 1.3f),
                          &add("Perfect2", Text::LandedPerfect, kit::kGold, 1.5f),
                          &add("Perfect3", Text::LandedPerfect, kit::kPink, 1.7f)}) {
        // A child of its word, so the count appears, scales and vanishes with it. Great has no
        // count.
        hud.comboText.push_back(kit::Label(*perfect, "comboText", "", kit::Heading, {0, -90}));
    }
}

}  // namespace

void BuildInternalUIController(Node& root) {
    kit::Screen(root, "InternalUIController");
    auto& hud = root.Add<InternalUIController>();
    Node& mask = root.AddChild("portalMask");
    // The mask's component is put on the node by this builder, so it has to run before Get looks
    // for it. The progress bar below follows the same order.
    BuildPortalMask(mask);
    hud.portalMask = mask.Get<PortalMask>();

    Node& top = kit::Top(root);
    Node& bar = top.AddChild("ProgressScoreUIPanel");
    BuildProgressScoreUIPanel(bar);
    hud.progressScoreUIPanel = bar.Get<ProgressScoreUIPanel>();
    // Part of the bar, so that it is gone whenever that is: at home and after a fall.
    hud.stopButton = kit::RoundButton(bar, "stopButton", "pause", {-456, -92});
    // Hangs on the top strip and not on the progress bar, so it does not vanish with the bar as
    // the pause button does.
    hud.returnButton = kit::RoundButton(top, "returnButton", "home", {456, -92});
    kit::FadeIn(hud.returnButton->node());

    AddHearts(hud, top);
    AddCoins(hud, top);
    AddSkillArea(hud, top);
    AddJudgements(hud, top);
    hud.audioSourceInternal = kit::Sound(root, "audioSourceInternal", "fall");
}

}  // namespace qv
