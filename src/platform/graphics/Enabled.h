#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace qv {

// The components of one kind that are active, in the order in which they were enabled. They `Enter` when enabled.
template <class T>
class Enabled {
public:
    static void Enter(T& component) {
        std::erase_if(entered_, [&](const Ref<T>& other) { return !other || other == &component; });
        entered_.emplace_back(&component);
    }

    static std::vector<T*> All() {
        std::vector<T*> active;
        for (const Ref<T>& component : entered_) {
            if (component && component->IsLive()) active.push_back(component);
        }
        return active;
    }

    static T* Latest() {
        for (auto component = entered_.rbegin(); component != entered_.rend(); ++component) {
            if (*component && (*component)->IsLive()) return *component;
        }
        return nullptr;
    }

private:
    static inline std::vector<Ref<T>> entered_;
};

}  // namespace qv
