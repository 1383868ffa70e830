#pragma once

#include <cstdint>

#include "platform/core/Ref.h"

namespace qv {

class Camera;
class Collider;
class Node;
class Routine;
class RoutineHandle;

// The callbacks that come again and again.
enum class Phase { FixedStep, Frame, LateFrame };

// A piece of behaviour on a node. Make one with Node::Add, and override the callbacks that it needs.
class Component : public Object {
public:
    Node& node() const { return *node_; }

    // A disabled component gets no callbacks, but its routines and tweens go on.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }
    // Created, enabled, and on a node that is active in the hierarchy.
    bool IsLive() const { return live_; }

    // Runs the routine up to its first wait. It ends when the node is deactivated or destroyed, and does not begin on
    // an inactive one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineEpoch_; }

    // Inside instantiation, once the whole template is wired; also on an inactive node.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first frame in which the component is live.
    virtual void OnStart() {}
    // These three take the component off the list the first time, so one that does not override them costs nothing.
    virtual void OnFixedStep() { Sleep(Phase::FixedStep); }
    virtual void OnFrame() { Sleep(Phase::Frame); }
    virtual void OnLateFrame() { Sleep(Phase::LateFrame); }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    // A collider of this node began or ceased to touch the other.
    virtual void OnContactEnter(Collider& /*other*/) {}
    virtual void OnContactExit(Collider& /*other*/) {}

    // The camera is about to draw this node.
    virtual void OnBeforeDraw(Camera& /*camera*/) {}
    // The node's world pose or rectangle went stale; only after Node::ReportMoves. It must not touch the tree.
    virtual void OnMoved() {}

protected:
    // Stops and restarts one of the repeating callbacks, for a component that is mostly idle.
    void Sleep(Phase phase) { sleeping_ |= Bit(phase); }
    void Wake(Phase phase);

private:
    friend class Lifecycle;
    friend class Node;
    friend class Routines;

    static std::uint8_t Bit(Phase phase) { return static_cast<std::uint8_t>(1 << static_cast<int>(phase)); }

    Node* node_ = nullptr;
    std::uint32_t routineEpoch_ = 0;
    std::uint8_t sleeping_ = 0;
    std::uint8_t listed_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;
};

}  // namespace qv
