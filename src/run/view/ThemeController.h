#pragma once

#include <vector>

#include "platform/motion/Tween.h"
#include "platform/scene/Node.h"

namespace qv {

class Animator;
class GameControllerForRuntime;
class MeshRenderer;
class New3DCombo;
class New3DUi;
class ParticleSystem;
class Portal;

enum class Judgement { None, Perfect, Great, Miss };

// The scenery that rides on the rig: two colour themes in two views, the rings and frames of the portals, the track's
// lines and the in-world texts.
class ThemeController : public Component {
public:
    std::vector<Ref<Node>> all3DTheme;
    std::vector<Ref<Node>> all2DTheme;
    std::vector<Ref<Node>> allThemeOne;
    std::vector<Ref<Node>> allThemeTwo;
    std::vector<Ref<Node>> allPerfectThemeOne;  // These two decorate a streak.
    std::vector<Ref<Node>> allPerfectThemeTwo;
    std::vector<Ref<Node>> all3DPortal;              // The rings ahead; at least one.
    std::vector<Ref<Node>> all2DPortal;              // The frames of the 2D view; at least one.
    std::vector<Ref<Animator>> all3DPortalAnimator;  // They play "Quan" on the beat.
    std::vector<Ref<MeshRenderer>> allPlane;         // They are given "Power" and "XBC" on the beat.
    std::vector<Ref<MeshRenderer>> allLine;          // They fade by "Alpha".
    std::vector<Ref<ParticleSystem>> allThemeEffect;
    std::vector<Ref<ParticleSystem>> allThemeTargetEffect;
    std::vector<Ref<New3DCombo>> new3DCombo;
    Ref<New3DUi> new3DUi;
    Curve animationCurve;            // A ring's opening.
    Curve animationCurve2DMove;      // The frames' way out of the 2D view.
    Curve animationCurve2DMove_One;  // Their way in.

    void Init(GameControllerForRuntime& controller);
    // The portals open again, in the next endless pass.
    void Init();
    void ResetElement();

    void ThemeChange(int theme, bool isInit);
    void PlayThemeEffect();
    // The streak decoration of a theme, or with -1 none.
    void ShowHidePerfect(int theme);
    void SetCombo(Judgement comboType, int number);
    // A pulse on the beat.
    void PortalAnimator(bool isAccent);
    void SetAllLineAlpha(float time);

    // The cuts between the views.
    void CameraChange_3D_2D();
    void CameraChange_2D_3D();
    // The frames move away after the cut into 2D, and come back before the cut out of it.
    void Init2DPortal(float time);
    void CameraChange_2D_3D(float time, Portal& portal);

    // Takes back the last cut into 2D, for a revive before its portal.
    void UndoCameraChange();
    void RevivePortalAnimator();
    void ReviveStartPortalAnimator();
    void GameOverPortalAnimator();

    void OnStart() override;
    void OnFrame() override { UpdateData(); }

private:
    void UpdateData();
    void OpenPortal(const Portal& portal);
    void SetLineAlpha(float alpha);
    void ShowView(bool is3D);
    void MoveRings(Vec3 position, float scale, float time);
    Tween MoveAll(const std::vector<Ref<Node>>& nodes, Vec3 to, float time);

    Ref<GameControllerForRuntime> gameControllerForRuntime;
    Vec3 portal3DInitPosition{0};
    Vec3 portal2DInitPosition{0};
    Vec3 portal2DInitScale{1};  // Of the 3D rings, despite its name.

    std::vector<Ref<Portal>> all3DPortalPosZ;  // The portals into 2D, by depth.
    std::size_t index = 0;                     // The next of them to open.
    bool isPortalAnimator = true;              // It has not opened yet.
    bool isRevivePortalAnimator = false;       // It has, so a revive must stage that again.
    Ref<Portal> portalElement;
    Tween tweener;
    Tween tweenerPos;
    Tween tweenerAlpha;
};

}  // namespace qv
