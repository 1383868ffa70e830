/*
 * Sweeps each sensor from its last known centre to its present one and reports what it entered or
 * left on the way. Changed colliders wait in a queue until ListMoved files them in cells of depth,
 * where Near looks them up. Sweep turns the candidates into crossings ordered along the way, and
 * Report records each before telling both nodes. Callbacks may move or disable colliders in the
 * middle of this, so the state is checked again between crossings.
 */
#include "platform/contacts/Contacts.h"

#include <map>
#include <tuple>
#include <utility>

#include "platform/core/Immortal.h"

namespace qv {

// The sensor entered or left another collider, at this share of its way.
struct Contacts::Crossing {
    // 0 is where the sweep starts, 1 where it ends.
    float share;
    bool isExit;
    float depth;
    Collider* other;
};

namespace {

constexpr float kCellDepth = 8;
constexpr float kFarthestDepth = 1e6f;
constexpr int kSearchRounds = 24;

struct Index {
    std::vector<Ref<Collider>> sensors;
    std::vector<Ref<Collider>> moved;
    // Plain pointers, so a collider must be unlisted before it is destroyed; OnDisable unlists it.
    std::map<int, std::vector<Collider*>> cells;
    bool resolving = false;
};

Index& index() { return Immortal<Index>(); }

int CellAt(float depth) {
    // NaN and huge depths would not convert to int, hence the check and the clamp. The cast rounds
    // towards zero, so depth 20 is in cell 2, and both 5 and -5 are in cell 0. The order of depths
    // is kept, which the ranges need.
    return std::isnan(depth) ? 0 : static_cast<int>(std::clamp(depth, -kFarthestDepth, kFarthestDepth) / kCellDepth);
}

float DepthReach(const Collider::Volume& volume) { return volume.halfSize.z + volume.radius; }

// The gap between a moving volume and a still one. It is convex along the way, which the searches rely on.
struct Approach {
    Vec3 from;
    Collider::Volume mover;
    Collider::Volume still;

    // Adds both half sizes and both radii together, so that the mover becomes a point and the
    // still volume a larger rounded box. With apart at (3, 4, -1) and radii of 0.5 each, the gap
    // is 5 - 1 = 4. Inside the box the result is negative, by the distance to the nearest face.
    float GapAt(float share) const {
        const Vec3 apart = glm::abs(Lerp(from, mover.center, share) - still.center) - mover.halfSize - still.halfSize;
        const float outside = glm::length(glm::max(apart, 0.f));
        const float inside = std::min(std::max({apart.x, apart.y, apart.z}), 0.f);
        return outside + inside - mover.radius - still.radius;
    }

    // Some share of the way at which the two touch.
    std::optional<float> FindTouch() const {
        if (GapAt(1) <= 0) return 1;
        // The gap cannot change by more than the distance travelled: one of 5 after a way of 3 was
        // at least 2 throughout.
        if (GapAt(1) > glm::distance(from, mover.center)) return std::nullopt;
        float low = 0;
        float high = 1;
        // Each round drops the third that cannot hold the smallest gap, given that the gap is
        // convex. After 24 rounds about 0.00006 of the way is left.
        for (int round = 0; round < kSearchRounds; ++round) {
            const float first = Lerp(low, high, 1 / 3.f);
            const float second = Lerp(low, high, 2 / 3.f);
            if (GapAt(first) <= 0) return first;
            if (GapAt(first) < GapAt(second)) {
                high = second;
            } else {
                low = first;
            }
        }
        return std::nullopt;
    }

    // Where touching ends, going from a share that touches towards one end of the way.
    float FindEdge(float touching, float end) const {
        // A sweep that starts in touch has its entry at share 0.
        if (GapAt(end) <= 0) return end;
        for (int round = 0; round < kSearchRounds; ++round) {
            // Halves the stretch while keeping one end in touch and the other clear, so the share
            // returned is itself one that touches.
            const float middle = (touching + end) / 2;
            (GapAt(middle) <= 0 ? touching : end) = middle;
        }
        return touching;
    }
};

void Tell(Collider& side, Collider& other, bool isExit) {
    // By index, because a callback may add components.
    for (std::size_t i = 0; i < side.node().Components().size(); ++i) {
        Component& component = *side.node().Components()[i];
        if (component.IsLive()) isExit ? component.OnContactExit(other) : component.OnContactEnter(other);
    }
}

}  // namespace

void Contacts::Resolve() {
    // A callback that calls Resolve again returns here at once, and the outer call carries on.
    if (std::exchange(index().resolving, true)) return;
    std::erase_if(index().sensors, [](Collider* sensor) { return !sensor; });
    // By index, because a callback may add a sensor; it then gets its turn in this same pass.
    for (std::size_t i = 0; i < index().sensors.size(); ++i) {
        // Before each sensor, so that it meets colliders where the previous sensor's callbacks
        // have put them.
        ListMoved();
        Resolve(*index().sensors[i]);
    }
    ListMoved();
    index().resolving = false;
}

void Contacts::AddSensor(Collider& sensor) {
    // It may have been listed as an ordinary collider until now, and sensors do not belong in the
    // cells.
    Unlist(sensor);
    index().sensors.push_back(sensor);
}

void Contacts::Relist(Collider& collider) {
    // The flag keeps a collider in the queue once, however often it moves before the next
    // ListMoved.
    if (!collider.isSensor_ && !std::exchange(collider.awaitsListing_, true)) index().moved.push_back(collider);
}

void Contacts::Unlist(Collider& collider) {
    // Ends with the first cell past the last, which is an empty range, so unlisting twice does no
    // harm. Cells 2 to 4 end as 5 to 4; a new collider's 0 to -1 is empty too.
    for (; collider.firstCell_ <= collider.lastCell_; ++collider.firstCell_) {
        const auto cell = index().cells.find(collider.firstCell_);
        std::erase(cell->second, &collider);
        if (cell->second.empty()) index().cells.erase(cell);
    }
}

void Contacts::ListMoved() {
    for (Collider* collider : index().moved) {
        if (!collider) continue;
        collider->awaitsListing_ = false;
        Unlist(*collider);
        const auto volume = collider->WorldVolume();
        // Without a volume it stays unlisted until a later move or enabling queues it again.
        if (!volume || collider->isSensor_) continue;
        // A centre at depth 10 with a reach of 3 spans 7 to 13, so cells 0 and 1.
        collider->firstCell_ = CellAt(volume->center.z - DepthReach(*volume));
        collider->lastCell_ = CellAt(volume->center.z + DepthReach(*volume));
        for (int cell = collider->firstCell_; cell <= collider->lastCell_; ++cell)
            index().cells[cell].push_back(collider);
    }
    index().moved.clear();
}

// What the sensor touched before, and what is listed between the depths.
std::vector<Collider*> Contacts::Near(const Collider& sensor, float fromDepth, float toDepth) {
    std::vector<Collider*> near;
    // These come whatever their depth, so that an exit is found even if the other has moved far
    // away. Resolve has already dropped those that are gone.
    for (const auto& touch : sensor.touching_) near.push_back(touch.other);
    const auto end = index().cells.upper_bound(CellAt(toDepth));
    for (auto cell = index().cells.lower_bound(CellAt(fromDepth)); cell != end; ++cell) {
        for (Collider* collider : cell->second) {
            // A collider that spans several cells turns up in each of them but may be swept only
            // once.
            if (std::ranges::find(near, collider) == near.end()) near.push_back(collider);
        }
    }
    return near;
}

std::vector<Contacts::Crossing> Contacts::Sweep(const Collider& sensor, Vec3 from, const Collider::Volume& to) {
    std::vector<Crossing> crossings;
    const auto [nearest, farthest] = std::minmax(from.z, to.center.z);
    for (Collider* other : Near(sensor, nearest - DepthReach(to), farthest + DepthReach(to))) {
        const auto volume = other->WorldVolume();
        if (!volume) continue;
        const Approach approach{from, to, *volume};
        const auto touch = approach.FindTouch();
        const bool touched = Touches(sensor, *other);
        if (touch && !touched) crossings.push_back({approach.FindEdge(*touch, 0), false, volume->center.z, other});
        // A sensor that passes right through gets both crossings: touching from share 0.4 to 0.6,
        // it enters at 0.4 and leaves at 0.6. If the other moved off and is not met on the way,
        // the exit comes at share 0.
        if ((touch || touched) && approach.GapAt(1) > 0) {
            crossings.push_back({touch ? approach.FindEdge(*touch, 1) : 0, true, volume->center.z, other});
        }
    }
    // At equal shares entries come before exits. Otherwise Report would refuse an exit whose entry
    // is still to come, and the contact would stay recorded.
    std::ranges::stable_sort(crossings, {}, [](const Crossing& c) { return std::tuple(c.share, c.isExit, c.depth); });
    return crossings;
}

void Contacts::Resolve(Collider& sensor) {
    const auto volume = sensor.WorldVolume();
    // These contacts end without a callback. The count catches an other that is enabled now but
    // was off in between.
    std::erase_if(sensor.touching_, [&](const Collider::Touch& touch) {
        return !volume || !touch.other || touch.other->timesDisabled_ != touch.otherTimesDisabled ||
               !touch.other->WorldVolume();
    });
    // Forgetting the start keeps a sensor that returns from sweeping across the distance in
    // between.
    if (!volume) return sensor.Teleported();

    // Without a start the way has no length, and only what the sensor overlaps where it stands
    // counts.
    const Vec3 from = sensor.sweptFrom_.value_or(volume->center);
    // Set before the callbacks, so that an empty value in the loop shows that one of them reset
    // it.
    sensor.sweptFrom_ = volume->center;
    for (const Crossing& crossing : Sweep(sensor, from, *volume)) {
        if (!sensor.sweptFrom_) return;  // A callback has put it somewhere else, or switched it off.
        Report(sensor, crossing);
    }
    // A landing corrects the mover's height, and the next sweep sets out from there.
    if (const auto after = sensor.WorldVolume(); after && sensor.sweptFrom_) sensor.sweptFrom_ = after->center;
}

void Contacts::Report(Collider& sensor, const Crossing& crossing) {
    Collider& other = *crossing.other;
    // Earlier callbacks may have overtaken the sweep: an entry needs a contact not yet recorded,
    // an exit one that is.
    if (!sensor.WorldVolume() || !other.WorldVolume() || Touches(sensor, other) != crossing.isExit) return;
    if (crossing.isExit) {
        std::erase_if(sensor.touching_, [&](const Collider::Touch& touch) { return touch.other.Pointer() == &other; });
    } else {
        // Recorded before the callbacks, because one that disables the sensor clears the list, and
        // an entry added afterwards would survive that.
        sensor.touching_.push_back({other, other.timesDisabled_});
    }
    Tell(sensor, other, crossing.isExit);
    Tell(other, sensor, crossing.isExit);
}

bool Contacts::Touches(const Collider& sensor, const Collider& other) {
    return std::ranges::any_of(sensor.touching_, [&](const auto& touch) { return touch.other.Pointer() == &other; });
}

}  // namespace qv
