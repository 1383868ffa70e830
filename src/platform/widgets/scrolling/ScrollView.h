#pragma once

#include "platform/core/Callback.h"
#include "platform/widgets/Pointer.h"
#include "platform/widgets/Widget.h"

namespace qv {

// A window on a larger child. It clips, follows a drag, flies on after a fling, stretches at its ends and follows the
// mouse wheel. Code may move or resize the content at any time.
class ScrollView : public Widget, public DragHandler {
public:
    // A direct child. When it is smaller than the view, its pivot says which side it keeps to.
    Ref<Node> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    // The content has moved; with the normalised position.
    Event<Vec2> onValueChanged;

    // Makes the child "content": as wide as a vertical view and hung from its top, or as high as a horizontal one and
    // at its left.
    Node& AddContent();

    // From 0, at the left or the bottom of the content, to 1. Setting it stops any movement.
    Vec2 NormalizedPosition() const;
    void SetHorizontalPosition(float position) { SetNormalized(0, position); }
    void SetVerticalPosition(float position) { SetNormalized(1, position); }
    void StopMovement();
    bool IsDragging() const { return dragging_; }

    bool TakesPointer() const override { return true; }
    Effect TreeEffect() const override { return {.clips = true}; }
    bool CatchPress() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    Vec2 Axes() const { return {horizontal, vertical}; }
    Rect Range() const;
    void SetNormalized(int axis, float position);
    void Coast(float seconds);

    bool dragging_ = false;
    Vec2 grip_{0};  // the content's position less the pointer's
    Vec2 velocity_{0};
    Vec2 wheelOwed_{0};
    Vec2 reported_{0};
};

}  // namespace qv
