/*
 * Lends every object a counter that references compare with the value they first saw; a destroyed
 * object's counter goes back for reuse instead of being freed, so a stale reference can still read
 * it.
 */
#include "platform/core/Ref.h"

#include <cstdlib>
#include <deque>
#include <vector>

#include "platform/core/Immortal.h"
#include "platform/core/Log.h"

namespace qv {
namespace {

struct Generations {
    // A deque does not move its elements as it grows at the end, which the pointers held by
    // objects and references depend on.
    std::deque<std::uint64_t> all;
    std::vector<std::uint64_t*> unused;
};

}  // namespace

Object::Object() {
    auto& generations = Immortal<Generations>();
    if (generations.unused.empty()) {
        generation_ = &generations.all.emplace_back();
    } else {
        generation_ = generations.unused.back();
        generations.unused.pop_back();
    }
}

Object::~Object() {
    // The count must rise before the counter is handed on, or an old reference would match the
    // next object to get it.
    ExpireRefs();
    Immortal<Generations>().unused.push_back(generation_);
}

void FailOnEmptyRef() {
    Log::Error("An empty reference was followed");
    std::abort();
}

const Object& Forever() { return Immortal<Object>(); }

}  // namespace qv
