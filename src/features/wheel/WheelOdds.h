#pragma once

#include <array>
#include <span>
#include <vector>

namespace qv {

// The places that the wheel's list must give its prizes. The other boxes hold gold.
namespace WheelBox {
inline constexpr int kSong = 1;
inline constexpr int kGift = 4;
inline constexpr int kRole = 6;
inline constexpr int kMostGold = 7;
inline constexpr int kCount = 8;
}  // namespace WheelBox

// The weights of the lucky wheel. Each draw answers a box.
class WheelOdds {
public:
    std::array<int, 4> probability_Sum{50, 20, 20, 10};       // Gold, song, cat or board, gift.
    std::array<int, 5> probability_Gold{50, 40, 30, 20, 10};  // The gold boxes, in their order.
    std::array<int, 3> probability_GiftBox{45, 20, 35};       // Gold, song, cat or board.

    int DrawGoldBox();
    int DrawAnyBox();
    // The box whose prize is in the gift.
    int DrawFromGift();

private:
    // An index, as likely as its share of the weights.
    int GetProbability(std::span<const int> weights);

    std::vector<int> probability_Data;
};

}  // namespace qv
