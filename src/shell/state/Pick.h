// Choosing among songs, cats and boards.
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

}  // namespace qv::Pick
