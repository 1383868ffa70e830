#pragma once

namespace qv {

// The process's one T: made on first use and never destroyed, so no order of static destruction can matter.
template <class T>
T& Immortal() {
    static T* const instance = new T;
    return *instance;
}

}  // namespace qv
