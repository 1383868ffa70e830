/*
 * Steps a 64-bit state, mixes its bits and cuts integers and fractions from them; each draw moves
 * its stream on, so adding or reordering draws changes the ones that follow.
 */
#include "platform/core/Random.h"

namespace qv {
namespace {

RandomStream gameStream;

}  // namespace

// SplitMix64.
std::uint64_t RandomStream::Next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int RandomStream::Int(int least, int end) {
    // An empty range returns without drawing, so the stream does not move.
    if (end <= least) return least;
    // Widened first, since the span from a negative `least` to a large `end` can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - least);
    return static_cast<int>(least + static_cast<std::int64_t>(Next() % count));
}

float RandomStream::Float(float least, float most) {
    // The top 24 bits are as many as a float holds exactly, so the fraction stays below 1.
    return least + (most - least) * (static_cast<float>(Next() >> 40) / (1 << 24));
}

void Random::Seed(std::uint64_t seed) { gameStream = RandomStream(seed); }
int Random::Int(int least, int end) { return gameStream.Int(least, end); }
float Random::Float(float least, float most) { return gameStream.Float(least, most); }

RandomStream& Random::ForShow() {
    static RandomStream stream;
    return stream;
}

}  // namespace qv
