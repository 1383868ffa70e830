/*
 * Draws a box number by weight; `DrawAnyBox` draws a kind first, and for gold draws again among
 * the gold boxes.
 */
#include "features/wheel/WheelOdds.h"

#include "shell/state/Pick.h"

namespace qv {

using namespace WheelBox;

int WheelOdds::DrawGoldBox() { return std::array{0, 2, 3, 5, kMostGold}[GetProbability(probability_Gold)]; }

int WheelOdds::DrawAnyBox() {
    const int kind = GetProbability(probability_Sum);
    return kind == 0 ? DrawGoldBox() : std::array{kSong, kRole, kGift}[kind - 1];
}

int WheelOdds::DrawFromGift() { return std::array{kMostGold, kSong, kRole}[GetProbability(probability_GiftBox)]; }

// Each index goes in as often as its weight, so 50, 20, 20 and 10 make 100 entries, of which the
// gift has 10; a weight of 0 is never drawn.
int WheelOdds::GetProbability(std::span<const int> weights) {
    probability_Data.clear();
    for (int i = 0; i < std::ssize(weights); ++i) probability_Data.insert(probability_Data.end(), weights[i], i);
    Pick::Shuffle(probability_Data);
    return Random::Pick(probability_Data);
}

}  // namespace qv
