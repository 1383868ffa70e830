#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"

namespace qv {

// A function bound to an owner: `{this, [this] { ... }}`. Calling an empty one, or one whose owner is gone, does
// nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(Owner owner, std::function<void(Args...)> function) : owner_(owner), function_(std::move(function)) {}

    explicit operator bool() const { return owner_ && function_; }
    bool IsOwnedBy(const Object* owner) const { return owner_.Pointer() == owner; }

    void operator()(Args... args) const {
        if (!*this) return;
        // A copy, because the function may replace the callback that holds it.
        const auto function = function_;
        function(std::forward<Args>(args)...);
    }

private:
    Owner owner_;
    std::function<void(Args...)> function_;
};

// Listeners, told in the order in which they were added. Each goes away with its owner.
template <class... Args>
class Event {
public:
    void Add(Callback<Args...> listener) {
        std::erase_if(listeners_, [](const auto& other) { return !other; });
        listeners_.push_back(std::move(listener));
    }
    void Add(Owner owner, std::function<void(Args...)> function) { Add({owner, std::move(function)}); }
    void Remove(const Object* owner) {
        std::erase_if(listeners_, [owner](const auto& listener) { return listener.IsOwnedBy(owner); });
    }
    void Clear() { listeners_.clear(); }
    bool IsEmpty() const { return listeners_.empty(); }

    void operator()(Args... args) const {
        const auto listeners = listeners_;
        for (const auto& listener : listeners) listener(args...);
    }

private:
    std::vector<Callback<Args...>> listeners_;
};

// Calls back at the start of the next step, or of a later one: never inside the call that asked.
void Defer(Callback<> callback, int steps = 1);

// The engine's, once a step.
void RunDeferred();

}  // namespace qv
