#pragma once

#include "platform/contacts/Collider.h"

namespace qv {

// Finds what the sensors touch. Colliders are listed by depth, so the cost does not grow with the length of the track.
class Contacts {
public:
    // Tells both sides what each sensor has entered and left since the last call, in the order in which it met them.
    // The engine calls it after the frame callbacks; a mover that needs its contacts sooner may call it too.
    static void Resolve();

private:
    friend class Collider;

    struct Crossing;

    static void AddSensor(Collider& sensor);
    static void Relist(Collider& collider);
    static void Unlist(Collider& collider);
    static void ListMoved();
    static std::vector<Collider*> Near(const Collider& sensor, float fromDepth, float toDepth);
    static std::vector<Crossing> Sweep(const Collider& sensor, Vec3 from, const Collider::Volume& to);
    static void Resolve(Collider& sensor);
    static void Report(Collider& sensor, const Crossing& crossing);
    static bool Touches(const Collider& sensor, const Collider& other);
};

}  // namespace qv
