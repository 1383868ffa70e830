#pragma once

#include "platform/core/Callback.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Pointer.h"
#include "platform/widgets/Widget.h"

namespace qv {

// Turns sideways drags into a position among items, counted in items, and always comes to rest on a whole one. It
// shows nothing itself: a CarouselView does.
class Carousel : public Widget, public DragHandler {
public:
    // How far the pointer travels to pass one item.
    float unitsPerItem = 300;

    Callback<float> onPositionChanged;
    // The player has let go, and this is the item that it will rest on.
    Callback<int> onSelectionChanged;

    void SetItemCount(int count);
    float Position() const { return position_; }
    void JumpTo(float position);
    void ScrollTo(float position, float seconds, Ease ease);

    bool TakesPointer() const override { return true; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

private:
    float Clamped(float position) const;
    void SetPosition(float position);
    void SnapNear(float position);

    int count_ = 0;
    float position_ = 0;
    float destination_ = 0;
    float grip_ = 0;
    Tween scroll_;
};

}  // namespace qv
