#pragma once

#include <memory>

#include "platform/core/Callback.h"
#include "platform/scene/Template.h"

namespace qv {

class Button;
class Canvas;
class EventPenetrate;
class Image;
class Material;

// The tutorial's overlay: it darkens the screen but for a hole around the control to press, lets only that press
// through, and explains each step with a panel and a pointing hand.
class GuideMask : public Component {
public:
    static inline Ref<GuideMask> Instance;

    // The overlay: an image with the hole's material, and an EventPenetrate.
    Template goGuideSystem;
    Ref<Node> goParent;
    Ref<Node> goGuideOne, goGuideTwo, goGuideThree, goGuideFour, goGuideFive, goGuideSix;
    // The part of the closing step that scales in.
    Ref<Node> goGuideSixAnimator;
    Ref<Button> goGuideSixButton;
    // Holds off every press until a step is ready.
    Ref<Node> goBG;
    Ref<Node> goGuideHand;
    // Seconds for each fade and wait.
    float tiemNumber = 0.5f;

    // The live overlay, and its material.
    Ref<Node> guide;
    std::shared_ptr<Material> _materia;
    // The centre of the last target, where the hand points.
    Vec2 vec{0};

    // Steps

    // Hides every step's panel, and the hand.
    void IsStart();
    void ShowGuideOne() { ShowStep(*goGuideOne); }
    void ShowGuideTwo() { ShowStep(*goGuideTwo); }
    void ShowGuideThree() { ShowStep(*goGuideThree); }
    void ShowGuideFour() { ShowStep(*goGuideFour); }
    void ShowGuideFive() { ShowStep(*goGuideFive); }
    void ShowGuideSix();
    // These wait a moment, close in on the node, and then show their step.
    void ShowGuideTwoInit(Node* goGuide) { LeadTo(goGuide, *goGuideTwo); }
    void ShowGuideFourInit(Node* goGuide) { LeadTo(goGuide, *goGuideFour); }
    void ShowGuideHand();
    void MusicGuide();
    void ShowBG() { goBG->SetActive(true); }
    void HideGuide();
    void GuideOver();
    void GuideOverClick();
    void PlayGuideOver() { node().Destroy(); }

    // Holes. `ready` is called once the hole has settled.

    // A circle through the target's corners, with its radius changed by `offset`.
    void CreateCircleMaskoffset(Node* target, float offset, Callback<> ready);
    // The same, moved by (x, y); it leaves the steps and the hand as they are.
    void CreateCircleMaskPos(Node* target, float offset, float x, float y, Callback<> ready);
    void CreateCircleMask(Vec2 pos, float rad, Node* target);
    void CreateRectangleMask(Node& target, Callback<> ready);
    void CreateRectangleMaskRect(Vec2 pos1, Vec2 pos2, Node& target);
    // Makes the overlay if there is none.
    void ShowGuideMask();
    void CloseGuideMask();
    void SetTargetNil();

    Vec2 GetTargetCenter(const Node& rect);
    float GetTargetRad(const Node& rect) const;
    Vec2 WorldToCanvasPos(Vec2 world) const;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override { CloseGuideMask(); }

private:
    enum class Hole { Circle, Rectangle };

    void HoldOff();
    void ShowStep(Node& panel);
    void LeadTo(Ref<Node> target, Ref<Node> panel);
    void CutHole(Hole shape, Vec4 origin, Node* target);
    void ShrinkCircle();

    Ref<Canvas> _canvas;
    Ref<Image> _rawImage;
    Ref<EventPenetrate> ev;
    // The circle is shrinking towards this radius.
    bool ShowTween = false;
    float CurRadNum = 0;
    // A rectangle was cut, and is ready on the next frame.
    bool callback = false;
    Callback<> Tweencallback;
};

}  // namespace qv
