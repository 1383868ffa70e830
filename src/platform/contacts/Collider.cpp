/*
 * Holds a trigger volume's local shape, turns it into world space on request, and reports each
 * change of centre, box size or node to Contacts. Disabling drops the contacts, the sweep's start
 * and the listing together.
 */
#include "platform/contacts/Collider.h"

#include "platform/contacts/Contacts.h"

namespace qv {

void Collider::SetCenter(Vec3 center) {
    center_ = center;
    OnMoved();
}

void Collider::MakeSensor() {
    if (isSensor_) return;
    isSensor_ = true;
    // The flag is set first: from then on Relist ignores this collider, and AddSensor takes it out
    // of the cells.
    Contacts::AddSensor(*this);
}

std::optional<Collider::Volume> Collider::WorldVolume() const {
    if (!IsLive() || node().IsDoomed()) return std::nullopt;
    const Mat4& world = node().WorldMatrix();
    Volume volume{node().ToWorld(center_), Vec3(0), 0};
    for (int axis = 0; axis < 3; ++axis) {
        const float scale = glm::length(Vec3(world[axis]));
        if (scale == 0) return std::nullopt;
        // Sums each turned axis's extent: a unit box turned 45 degrees about one axis gets half
        // sizes of about 0.71 across the other two.
        volume.halfSize += glm::abs(Vec3(world[axis]) * size_[axis]) * 0.5f;
        // The largest scale wins, so radius 0.5 at scale (1, 2, 1) becomes 1.
        volume.radius = std::max(volume.radius, radius_ * scale);
    }
    return volume;
}

void Collider::OnCreate() { node().ReportMoves(); }

void Collider::OnDisable() {
    // Lets a sensor notice that this collider was switched off and on again between two resolves.
    ++timesDisabled_;
    touching_.clear();
    sweptFrom_.reset();
    Contacts::Unlist(*this);
}

void Collider::OnMoved() { Contacts::Relist(*this); }

void BoxCollider::SetSize(Vec3 size) {
    size_ = size;
    OnMoved();
}

}  // namespace qv
