#pragma once

#include "run/elements/BaseElement.h"

namespace qv {

class HoldPointItem;
class Jump;
class ParticleSystem;
class ThemeChangeMaterial;

// An element that the cat lands and stands on: a floor tile, a follow tile, or a hold bar with its points and its end
// pad. It has a box collider. A hold may have an animator on its own node, with the states "Normal" and "End".
class Tile : public BaseElement {
public:
    enum class RevivePos { None, Left, Center, Right };

    static constexpr float DefaultBorderSize = 1.4f;
    static constexpr float RecycleWidthTolerance = 0;
    static constexpr float RecycleHeightTolerance = 0.3f;

    bool Sp = false;  // It carries the cat far and wide.
    RevivePos revivePos = RevivePos::None;

    // A hold's template.
    Ref<Node> endTran;              // The marker at the bar's end.
    std::vector<Ref<Node>> follow;  // A marker for each theme that goes along with the cat.
    std::vector<Ref<ParticleSystem>> goHoldEffect;
    std::vector<Ref<Node>> goHoldLight;  // Shown from the landing on.
    std::function<void(Node&)> goHoldPoint;
    Ref<Jump> holdEndJump;
    std::vector<Ref<ThemeChangeMaterial>> holdPointMaterials;

    std::vector<Ref<HoldPointItem>> holdPointItems;
    bool isPerfect = false;  // How the cat landed on it.
    bool isDeath = false;    // The cat was revived on it.

    void PreInitialize(const ElementData& data) override;
    void Initialize() override;
    void TriggerEnter(BaseBall& ball) override;
    void TriggerExit(BaseBall& ball);
    void ResetElement() override;
    void OnDrawGizmos(Gizmos& gizmos) const override;

    // It carries the cat so far from its centre, to the side and along the track.
    Vec3 TileCenter() const { return node().Position(); }
    float TileWidth() const;
    float TileHeight() const;
    float RealPosY() const { return TileCenter().y; }

    bool CanRevive() const { return revivePos != RevivePos::None; }
    Vec3 ReviveWorldPos() const;

    // A hold's own.
    void SetEndJump(float distence);
    void HoldPointThemeChange();
    void Revive();
    void Death();
    void OnFrame() override;

private:
    void OnCollideBall(BaseBall& ball);
    void OnExitBall(BaseBall& ball);
    void LayHold(const ElementData& data);
    void ResetHold();
    void MoveFollowMarkers(float depth);
    void SetUpdatePos(bool isOn);
    void PlayHoldState(std::string_view state);

    Ref<Animator> holdAnimator;
    Ref<BaseBall> baseBall;    // The cat that landed on it.
    bool isUpdatePos = false;  // The markers are going along with the cat.
};

// The tile that begins a follow run.
class Follow : public Tile {};

}  // namespace qv
