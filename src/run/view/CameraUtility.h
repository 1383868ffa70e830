#pragma once

#include <functional>

#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"

namespace qv {

class CameraBrain;
class GameControllerForRuntime;
class Portal;
class PortalMask;
class VirtualCamera;

// The level's cameras. A change between the 3D and the 2D view is a cut, hidden behind a mask that fades in on the
// way to the portal and out on the way from it.
class CameraUtility : public Component {
public:
    // The codes of `ForceSwitch`.
    enum Shot { kCutTo3D = -1, k3D, kTransition, k2D, kEnd };

    Ref<VirtualCamera> c3D;
    Ref<VirtualCamera> cTrans;
    Ref<VirtualCamera> c2D;
    Ref<VirtualCamera> cEnd;
    Ref<VirtualCamera> closeUp;  // Stands in for `c3D` while the cat waits to set off.
    Ref<CameraBrain> brain;
    Curve animationCurveOne;  // The mask's fade-in.
    Curve animationCurveTwo;  // Its fade-out.

    // Drops any change under way, and cuts to the waiting cat in the 3D view.
    void Initialize(GameControllerForRuntime& controller);
    // Swings up from the close-up to where the track can be read.
    void SetOff();
    void ForceSwitch(int index, float blendTime);
    void ShowHideCamera(bool isOne, bool isTwo, bool isThree, bool isFour);

    // Each change has two halves: up to the cut, and ("One") the fade-out after it.
    void CameraChange_3D_2D(float blendTime, Portal& portal);
    void CameraChange_3D_2D_One(float time);
    void CameraChange_2D_3D(float time);
    void CameraChange_2D_3D_One(float time);

    void OnFrame() override;

private:
    PortalMask& Mask() const;
    void FadeIn(int fromView, float time, std::function<void()> cut);
    void FadeOut(int fromView, float time);
    Tween Fade(int fromView, bool isCovered, float time);

    Ref<GameControllerForRuntime> gameControllerForRuntime;
};

}  // namespace qv
