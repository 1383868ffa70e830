/*
 * Queues callbacks and counts their steps down once per RunDeferred.
 */
#include "platform/core/Callback.h"

#include "platform/core/Immortal.h"

namespace qv {
namespace {

struct Deferred {
    Callback<> callback;
    int stepsLeft;
};

std::vector<Deferred>& Queue() { return Immortal<std::vector<Deferred>>(); }

}  // namespace

void Defer(Callback<> callback, int steps) { Queue().push_back({std::move(callback), steps}); }

void RunDeferred() {
    std::vector<Callback<>> due;
    for (Deferred& deferred : Queue()) {
        // Moved out first and called after the loop, because a callback may call Defer and so grow
        // the queue. A count of 1 or less runs at the next call.
        if (--deferred.stepsLeft <= 0) due.push_back(std::move(deferred.callback));
    }
    std::erase_if(Queue(), [](const Deferred& deferred) { return deferred.stepsLeft <= 0; });
    for (const Callback<>& callback : due) callback();
}

}  // namespace qv
