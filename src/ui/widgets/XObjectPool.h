#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/scene/Node.h"

namespace qv {

// For a pooled object that wants to know when it leaves and enters its pool.
class IObjectOperateListener {
public:
    virtual ~IObjectOperateListener() = default;

    virtual void OnObjectGet() = 0;
    virtual void OnObjectRecycle() = 0;
};

// A first-in first-out pool of nodes or components. The scene owns them, so one that is destroyed while it is parked
// just drops out.
template <class T>
class XObjectPool {
public:
    using Listener = std::function<void(T*)>;

    // How many objects always stay parked.
    int min = 2;

    bool HasNext() {
        std::erase(pool, nullptr);
        return std::ssize(pool) > min;
    }

    T& GetObject() {
        T& object = HasNext() ? TakeOldest() : MakeNew();
        if (onGetEvent) onGetEvent(&object);
        if (auto* listener = ListenerOf(&object)) listener->OnObjectGet();
        return object;
    }

    void RecycleObject(T* obj) {
        if (obj) pool.push_back(obj);
        if (onRecyleEvent) onRecyleEvent(obj);
        if (auto* listener = ListenerOf(obj)) listener->OnObjectRecycle();
    }

    void SetOnGetEvent(Listener listener) { onGetEvent = std::move(listener); }
    void SetOnRecycleEvent(Listener listener) { onRecyleEvent = std::move(listener); }

private:
    static constexpr bool kOfNodes = std::is_same_v<T, Node>;

    static IObjectOperateListener* ListenerOf(T* object) {
        if constexpr (kOfNodes) {
            return object ? object->template Get<IObjectOperateListener>() : nullptr;
        } else {
            return dynamic_cast<IObjectOperateListener*>(object);
        }
    }

    static T& MakeNew() {
        if constexpr (kOfNodes) {
            return Node::Create("Pooled");
        } else {
            return Node::Create("Pooled").Add<T>();
        }
    }

    T& TakeOldest() {
        T& oldest = *pool.front();
        pool.pop_front();
        return oldest;
    }

    std::deque<Ref<T>> pool;
    Listener onGetEvent;
    Listener onRecyleEvent;
};

// The pools by name. They last as long as the process, and all who ask for one name share its pool.
namespace XBCObjectPool {

template <class T = Node>
std::shared_ptr<XObjectPool<T>> CreateObjectPool(const std::string& poolName) {
    static std::map<std::string, std::shared_ptr<XObjectPool<T>>> objectPoolMap;
    auto& pool = objectPoolMap[poolName];
    if (!pool) pool = std::make_shared<XObjectPool<T>>();
    return pool;
}

}  // namespace XBCObjectPool
}  // namespace qv
