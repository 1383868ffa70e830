#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace qv {

// Anything that a Ref can point at. Objects live on the main thread.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

private:
    template <class>
    friend class Ref;
    friend class Node;

    void ExpireRefs() { ++*generation_; }

    // Outlives the object and is handed on to later ones, with a new count each time.
    std::uint64_t* generation_;
};

[[noreturn]] void FailOnEmptyRef();

// A weak reference: it owns nothing, and reads as null once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* target) : target_(target) {
        if (!target) return;
        generation_ = static_cast<const Object*>(target)->generation_;
        expected_ = *generation_;
    }

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Pointer()) {}

    T* Pointer() const { return generation_ && *generation_ == expected_ ? target_ : nullptr; }
    operator T*() const { return Pointer(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Pointer();
        if (!target) FailOnEmptyRef();
        return target;
    }

private:
    T* target_ = nullptr;
    const std::uint64_t* generation_ = nullptr;
    std::uint64_t expected_ = 0;
};

// Whose lifetime a callback or tween shares. Pass `this`, a node or a Ref.
using Owner = Ref<const Object>;

// The owner of what lasts as long as the process.
const Object& Forever();

}  // namespace qv
