/*
 * Lays out the full-screen page that presents a prize, in one form that waits for a button and one
 * that leaves by itself. Both go through AddPrizePage, which puts the page, halo, fanfare and
 * title in before the prize, so later pieces are drawn over earlier ones. The form with a button
 * is handed back hidden, as references its caller can wire up; the other destroys its own root.
 */
#include "templates/features/prizes/PrizePage.h"

#include "templates/features/prizes/PrizeScreens.h"
#include "templates/songs/SongPieces.h"
#include "texts/prizes.h"

namespace qv {
namespace {

constexpr Vec2 kPrizeAt{0, 100};
constexpr float kPrizeSize = 500;
// Below the reach of the coins, which scatter from the prize or from the middle of the window.
constexpr Vec2 kCaptionAt{0, -370};

// It is empty until it is given a prize.
PrizeView& AddPrize(Node& page) {
    Node& root = kit::Group(page, "prize", kPrizeAt, Vec2(kPrizeSize));
    auto& view = root.Add<PrizeView>();
    Node& picture = kit::Bob(kit::Group(root, "picture"));
    view.goldImage_2 = kit::Picture(picture, "goldImage_2", "", {}, Vec2(kPrizeSize * 0.9f));
    view.goMusic = kit::Group(picture, "goMusic");
    view.musicImage_2 = kit::Cover(*view.goMusic, "musicImage_2", {}, kPrizeSize * 0.86f);
    view.roleImage_2 = kit::Picture(picture, "roleImage_2", "", {}, Vec2(kPrizeSize));
    // Both captions share one place, so only one of them can be legible at a time.
    view.numberText_2 = kit::Label(root, "numberText_2", "", kit::Amount.Sized(110), kCaptionAt);
    view.musicText_2 = kit::Label(root, "musicText_2", "", kit::Title, kCaptionAt);
    view.Clear();
    // The burst scales the root, so the caption grows along with the picture, while the bobbing
    // stays on the picture's own group.
    root.Add<Animator>().AddState("Burst", 0.8f).Scale(root, {{0, 0.1f}, {0.8f, 1, Ease::OutElastic}});
    return view;
}

PrizeView& AddPrizePage(Node& root, kit::Caption title) {
    kit::FadeIn(kit::Page(root).node());
    kit::FadeIn(kit::Halo(root, kPrizeAt, kPrizeSize));
    // Behind the prize and the words, so that the confetti never hides them.
    kit::Fanfare(root, "fanfare", kPrizeAt);
    kit::SlideIn(kit::Label(root, "title", std::move(title), kit::Title.Sized(104), {0, 580}).node(), {0, 120});
    return AddPrize(root);
}

}  // namespace

kit::RevealParts kit::Reveal(Node& parent, std::string name, std::string buttonName) {
    Node& root = Fill(parent, std::move(name));
    PrizeView& prize = AddPrizePage(root, Text::PrizeWon);
    qv::Button& button = Button(root, std::move(buttonName), Text::Claim, Go, {0, -490});
    SpringIn(button.node(), 0.4f);
    root.SetActive(false);
    return {root, prize, button};
}

void BuildCelebration(Node& root) {
    constexpr float kSeconds = 2;
    kit::Screen(root, "Celebration");
    AddPrizePage(root, Text::PrizeYours);
    // The tap and the end of the animation both come here.
    const auto leave = [&root] { root.Destroy(); };
    Button& skip = kit::Hotspot(root, "skipButton", {}, {});
    // The hotspot is made without a size, so stretching it over the root is what lets a tap
    // anywhere skip the page.
    skip.node().Stretch();
    skip.onClick.Add(root, leave);
    // Opacity holds at 1 until 1.75 s and reaches 0 at 2 s, the moment the page is destroyed.
    root.Add<Animator>()
        .AddState("Celebrate", kSeconds)
        .Opacity(root, {{kSeconds - 0.25f, 1}, {kSeconds, 0}})
        .At(kSeconds, leave);
}

}  // namespace qv
