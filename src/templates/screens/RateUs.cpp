/*
 * Builds the rating popup with two faces on one card: the question with its five stars, and the
 * reward with its thanks. Both exist from the start, and the reward is switched off once built, so
 * the question is what shows first. A tap on a star goes to the panel's ButtonClick with the
 * number of that star.
 */
#include "templates/kit/Kit.h"
#include "templates/screens/Screens.h"
#include "texts/songs.h"
#include "ui/rating/RateUsUIPanel.h"
#include "ui/root/ScreenHelpers.h"

namespace qv {
namespace {

void AddStar(RateUsUIPanel& panel, Node& ask, int count) {
    constexpr float kSize = 136;
    // Star 3 is the middle one and the step is 136 + 12 = 148, so the five stand at x -296, -148,
    // 0, 148 and 296.
    const Vec2 at{static_cast<float>(count - 3) * (kSize + 12), -110};
    Button& button = kit::Hotspot(ask, "star" + std::to_string(count), at, Vec2(kSize));
    kit::Icon(button.node(), "empty", "star_empty", {}, kSize);
    Node& lit = kit::Icon(button.node(), "lit", "star", {}, kSize).node();
    // Stars are added in order, so star n is at index n - 1. The growing factor, 0.04 to 0.2, sets
    // them off one after another.
    panel.starList.push_back(kit::SpringIn(lit, 0.04f * static_cast<float>(count)));
    // The count is captured by value because it is a parameter, gone by the time of the click.
    BindClick(&button, panel, [&panel, count] { panel.ButtonClick(count); });
}

void AddQuestion(RateUsUIPanel& panel, Node& card) {
    constexpr Vec2 kCatAt{0, 260};
    Node& ask = kit::Fill(card, "goAsk");
    panel.goAsk = ask;
    kit::Glow(ask, kit::kPink.WithAlpha(0.55f), kCatAt, 480);
    kit::Bob(kit::Picture(ask, "cat", "Art/screens/cat_cheering.png", kCatAt, {360, 340}).node(), 8);
    kit::Pulse(kit::Icon(ask, "heart", "heart", kCatAt + Vec2(-250, 10), 76).node().SetLocalEuler({0, 0, 16}), 1.15f);
    kit::Pulse(kit::Icon(ask, "heart", "heart", kCatAt + Vec2(250, 70), 96).node().SetLocalEuler({0, 0, -16}), 1.15f);
    kit::Label(ask, "question", Text::RateQuestion, kit::Body.Sized(46).Plain(), {0, 30}, {780, 0});
    for (int count = 1; count <= 5; ++count) AddStar(panel, ask, count);
    panel.submitButton = kit::Button(ask, "submitButton", Text::RateSubmit, kit::Go, {0, -300});
    panel.notNowButton = kit::TextButton(ask, "notNowButton", Text::RateNotNow, {0, -440});
}

void AddReward(RateUsUIPanel& panel, Node& card) {
    constexpr Vec2 kPileAt{0, 180};
    Node& reward = kit::SpringIn(kit::Fill(card, "goGet"));
    panel.goGet = reward;
    kit::Halo(reward, kPileAt, 280);
    kit::Fanfare(reward, "fanfare", kPileAt);
    panel.diamondRectTransform = kit::Bob(kit::Icon(reward, "diamondRectTransform", "coins", kPileAt, 320).node());
    panel.rewardsText = kit::Label(reward, "rewardsText", "", kit::Amount.Sized(100), {0, -70}, {600, 0});
    kit::Label(reward, "thanks", Text::RateThanks, kit::Body.Sized(46).Plain(), {0, -200}, {780, 0});
    panel.getButton = kit::Button(reward, "getButton", Text::Claim, kit::Go, {0, -370});
    // Done last, when the panel already holds its references to the nodes inside.
    reward.SetActive(false);
}

}  // namespace

void BuildRateUsUIPanel(Node& root) {
    kit::Screen(root, "RateUsUIPanel");
    auto& panel = root.Add<RateUsUIPanel>();
    Node& card = kit::Popup(root, Text::RateTitle, {880, 1060});
    AddQuestion(panel, card);
    AddReward(panel, card);
}

}  // namespace qv
