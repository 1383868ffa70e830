#pragma once

#include <optional>

#include "platform/scene/Component.h"
#include "run/rig/RailwayMover.h"

namespace qv {

class TextField;

// The rig: it carries the cat, the cameras and the scenery along the track, so its depth is the run's clock.
class Railway : public Component {
public:
    enum class RailwayState { Static, CutScene, Move };
    using RailwayMoveDir = RailwayMover::MoveDir;

    static inline Ref<Railway> theRailway;

    float SpeedForward = 0;
    Ref<TextField> ip1;  // Tunes the steering; only a developer's scene has one.
    Ref<Node> goCoinsBG;
    Vec3 StartWorldOrigin{0};
    Vec3 StartWorldRight{1, 0, 0};

    RailwayState CurrentState = RailwayState::Static;
    RailwayMoveDir moveDir = RailwayMoveDir::Forward;
    Vec3 WorldOrigin{0};
    Vec3 WorldRight{1, 0, 0};

    void Initialize();
    void ResetRailway();
    void StartRailway() { ChangeStateTo(RailwayState::Move); }
    void StopRailway() { ChangeStateTo(RailwayState::Static); }
    void UpdateRailway() { (this->*currentUpdate)(); }
    // Takes up a change of `SpeedForward`.
    void Refresh();
    // Changes the speed as though that had happened exactly at the depth, which a frame never hits.
    void ChangeSpeedAt(float depth, float speed);

    float Depth() const;
    void SetDepth(float depth);
    // At the present speed; negative once the depth has been passed.
    float SecondsTo(float depth) const { return (depth - Depth()) / SpeedForward; }

    bool IfMoveForward() const { return moveDir == RailwayMoveDir::Forward; }
    float GetRightOffset(Vec3 pos) const { return glm::dot(pos - WorldOrigin, WorldRight); }
    void SetWorldInfo(Vec3 worldOrigin, Vec3 worldRight);
    Vec3 GetRoleStartPos() const { return Vec3(0); }
    void ResetMoveData(MoveData moveData, RailwayMoveDir dir);
    void GameOverBGAnimator();

    void OnCreate() override { theRailway = this; }
    void OnStart() override;

private:
    using Handler = void (Railway::*)();

    void ChangeStateTo(RailwayState state);
    // The rig only ever turns forwards. True if it had to.
    bool ChangeMoveDirTo();
    void UpdateStatic() {}
    void UpdateMove();

    Handler currentUpdate = &Railway::UpdateStatic;
    std::optional<RailwayMover> MoveController;
    Vec3 StartRailwayPos{0};
};

}  // namespace qv
