#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace qv {

// A stream of random numbers that is the same on every machine for the same seed. What is only for show (sparks, the
// windows of a skyline) keeps a stream of its own, so that it cannot change what the player wins.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : state_(seed) {}

    // From `least` up to but not including `end`; `least` if there is nothing between them.
    int Int(int least, int end);
    float Float(float least = 0, float most = 1);

private:
    std::uint64_t Next();

    std::uint64_t state_;
};

// The game's own stream. The host seeds it.
namespace Random {

void Seed(std::uint64_t seed);
int Int(int least, int end);
float Float(float least = 0, float most = 1);

// A second stream, shared by the effects of a run.
RandomStream& ForShow();

// The list must not be empty.
template <class T>
const T& Pick(const std::vector<T>& items) {
    return items.at(Int(0, static_cast<int>(items.size())));
}

template <class T>
void Shuffle(std::vector<T>& items) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) std::swap(items[i], items[Int(0, i + 1)]);
}

}  // namespace Random
}  // namespace qv
