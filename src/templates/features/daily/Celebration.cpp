/*
 * Springs a prize up with a fanfare over a dark backdrop, fades everything during the last 0.35 of
 * two seconds and then destroys its own root, so nothing else has to close it.
 */
#include "features/prizes/PrizeView.h"
#include "templates/features/daily/DailyScreens.h"
#include "templates/features/prizes/PrizePieces.h"
#include "templates/kit/Kit.h"

namespace qv {

void BuildCelebration(Node& root) {
    constexpr Vec2 kPrizeAt{0, 150};
    constexpr float kPrizeSize = 440;
    constexpr float kSeconds = 2;
    kit::Screen(root, "Celebration");
    // Touches go through to the screen underneath while this plays.
    kit::Backdrop(root, 0.93f).takesPointer = false;
    kit::Halo(root, kPrizeAt, kPrizeSize);
    Node& prize = kit::Prize(root, "prize", kPrizeAt, kPrizeSize).node();
    kit::Fanfare(root, "fanfare", kPrizeAt);
    root.Add<Animator>()
        .AddState("Celebrate", kSeconds)
        .Scale(prize, {{0, 0.1f}, {0.8f, 1, Ease::OutElastic}})
        .Opacity(root, {{kSeconds - 0.35f, 1}, {kSeconds, 0}})
        .At(kSeconds, [&root] { root.Destroy(); });
}

}  // namespace qv
