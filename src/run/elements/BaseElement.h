#pragma once

#include <string_view>
#include <vector>

#include "platform/motion/Tween.h"
#include "platform/scene/Node.h"
#include "run/level/ElementData.h"

namespace qv {

class Animator;
class BaseBall;
class Collider;
class GameControllerForRuntime;
class Gizmos;
class Portal;

// Anything on the track. It pops in as the rig comes near, may move while the cat approaches, wears the model of the
// current theme and answers the cat's touch.
class BaseElement : public Component {
public:
    // Wired by the template. Each list has an entry for each theme.
    float perfectRange = 0;                     // Half the width of the Perfect window.
    std::vector<Ref<Node>> goModel;             // With an animator, it plays "Idel" at rest and "Tile" when touched.
    std::vector<Ref<Node>> goModelEffect;       // Activated by a Perfect.
    std::vector<Ref<Node>> goModelGreatEffect;  // Activated by a Great.

    // From the level: see `ElementData`.
    CubeType cubeType = CubeType::None;
    int CameraType = 0;
    float musicTime = 0;
    float blendTimeSwitch = 1.5f;
    bool istheme = false;
    bool isBreak = false;
    ElementUpdateType updateType = ElementUpdateType::None;
    float begin = 50;
    float end = 5;
    Vec3 mstartPos{0};
    float mfendPos = 0;
    bool msLeft = false;

    Vec3 initPosition{0};       // Where it was laid.
    int endlessModeNumber = 0;  // How many passes it has been moved on since.
    Ref<Portal> portal;         // The portal that comes right after it.

    virtual void PreInitialize(const ElementData& data);
    virtual void Initialize();
    virtual void TriggerEnter(BaseBall& /*ball*/) {}
    // Makes it as new, for the next endless pass.
    virtual void ResetElement();
    virtual void OnDrawGizmos(Gizmos& gizmos) const;

    float Depth() const { return node().Position().z; }
    void SetX(float x);
    void SetDepth(float depth);
    bool IsPerfect(float posX) const;
    // False once it has been used.
    bool GetCollider() const;

    // Popping in

    void InitAnimator();
    void StartAnimator();
    void EndAnimator();
    // True as soon as it has begun to.
    bool IsAnimatorOver() const { return !isPlayAnimator; }

    // Movement

    // The distance is from the cat to the element.
    void UpdateElement(float dis);
    float GetPercent(float dis) const;
    void GetMoveCycle(float distence, float min, float max);
    // Where it belongs: a carried element counts as being where it was picked up.
    Vec3 Position() const;
    // Makes the place it was just moved to the one that its movement counts from.
    void ResetAfter();
    void OnRevive();
    void DisableUpdate() { update = false; }

    // Themes

    void ShowEffect();
    void ShowGreatEffect();
    void PlayAnimator(std::string_view isPlayName);
    void ModelShowHide(bool isShow, bool isALL, bool isAnimator);
    void SetThemeChange(bool isAnimator) { ModelShowHide(true, false, isAnimator); }
    // Carries a landing's animation over to the model of the new theme.
    void SetAimator();
    // Toggles the scenery's theme, if this element is marked to.
    void ThemeChange();
    void SetTheme(bool& isthemes);

protected:
    static GameControllerForRuntime& Controller();

    void SetCollider();
    void SetColliderEnabled(bool enabled);
    void HideEffects();
    // Scores a landing and shows its effect.
    void Judge(bool isPerfect);
    static void Score(bool isPerfect);
    // The scenery's pulse on the beat.
    void PortalAnimator();

private:
    void Renew();
    Animator* ThemeAnimator() const;

    Ref<Collider> colliders;  // Its own one, which is off once it has been used.

    Tween popIn_;
    bool isPlayAnimator = true;  // It has not begun to pop in.
    float animatorTime = 0;

    bool update = false;
    float cacheX = 0;
    Vec3 mstartMove{0};   // A slide runs from here,
    Vec3 mendMove{0};     // to here.
    float startX = 0;     // Its first pass set out from here, and so do the others.
    Vec3 mfstartMove{0};  // Where a carry sets out.
    Vec3 msStartPos{0};   // Where a swing comes to rest.
};

}  // namespace qv
