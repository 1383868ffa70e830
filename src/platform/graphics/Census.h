#pragma once

#include <unordered_set>

namespace qv {

// Every living T, for the warm-up; they enter and leave by themselves. It is never destroyed, since objects in static
// caches leave it at exit.
template <class T>
std::unordered_set<T*>& Census() {
    static auto* const living = new std::unordered_set<T*>;
    return *living;
}

}  // namespace qv
