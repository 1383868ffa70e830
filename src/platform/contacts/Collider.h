#pragma once

#include <optional>
#include <vector>

#include "platform/scene/Node.h"

namespace qv {

// A trigger volume, scaled with its node; at scale 0 it touches nothing. It stays upright: turning the node turns only
// its bounds. Contacts happen between a sensor and a collider that is not one, and go to the components of both nodes.
// A collider that is switched off ends its contacts without an exit.
class Collider : public Component {
public:
    // A box with rounded edges, which both shapes are, and so is the sum of any two.
    struct Volume {
        Vec3 center;
        Vec3 halfSize;
        float radius = 0;
    };

    Vec3 Center() const { return center_; }
    void SetCenter(Vec3 center);

    // A sensor is swept along its way from step to step, so that it misses nothing at any speed.
    void MakeSensor();
    // The sensor was put somewhere else: it has not touched what lies between.
    void Teleported() { sweptFrom_.reset(); }

    // None while it cannot touch anything.
    std::optional<Volume> WorldVolume() const;

    void OnCreate() override;
    void OnEnable() override { OnMoved(); }
    void OnDisable() override;
    void OnMoved() override;

protected:
    Vec3 size_{0};
    float radius_ = 0;

private:
    friend class Contacts;

    Vec3 center_{0};
    bool isSensor_ = false;

    // Which stretches of depth list it.
    int firstCell_ = 0;
    int lastCell_ = -1;
    bool awaitsListing_ = false;
    unsigned timesDisabled_ = 0;

    // A sensor's own.
    struct Touch {
        Ref<Collider> other;
        unsigned otherTimesDisabled;
    };
    std::vector<Touch> touching_;
    std::optional<Vec3> sweptFrom_;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1)) { size_ = size; }

    Vec3 Size() const { return size_; }
    void SetSize(Vec3 size);
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f) { radius_ = radius; }

    float Radius() const { return radius_; }
};

}  // namespace qv
