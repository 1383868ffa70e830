// Choosing among songs, cats, boards and prizes.
#pragma once

#include <vector>

#include "platform/core/Random.h"

namespace qv::Pick {

template <class T>
T* First(const std::vector<T*>& candidates) {
    return candidates.empty() ? nullptr : candidates.front();
}

template <class T>
T* Any(const std::vector<T*>& candidates) {
    return candidates.empty() ? nullptr : candidates[Random::Int(0, static_cast<int>(candidates.size()))];
}

// Avoids the one that was picked last, as long as there is a choice.
template <class T>
T* Another(std::vector<T*> candidates, T* last) {
    if (candidates.size() > 1) std::erase(candidates, last);
    return Any(candidates);
}

// Unlike in `Random::Shuffle` the last place is never drawn, so a list of two always comes out reversed.
template <class T>
void Shuffle(std::vector<T>& items) {
    const int count = static_cast<int>(items.size());
    if (count < 2) return;
    for (int i = 0; i < count; ++i) std::swap(items[i], items[Random::Int(0, count - 1)]);
}

}  // namespace qv::Pick
