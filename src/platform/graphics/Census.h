#pragma once

#include <unordered_set>

#include "platform/core/Immortal.h"

namespace qv {

// Every living T, for the warm-up. They enter and leave by themselves.
template <class T>
std::unordered_set<T*>& Census() {
    return Immortal<std::unordered_set<T*>>();
}

}  // namespace qv
