#pragma once

#include <array>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/scene/Node.h"
#include "platform/scene/Routine.h"
#include "platform/widgets/Pointer.h"

namespace qv {

class ScrollView;
class UIToggleRoot;

// Turns the scroll view on its node into pages that snap into place, in step with a row of toggles. Pages count from
// the left or from the top.
class UIViewPager : public Component, public DragHandler {
public:
    enum class MoveDirection { Horizontal, Vertical };
    enum class LayoutMode { FullPage, Grid, Switch };
    // The scroll view's normalised position.
    using Position = Vec2;

    MoveDirection direction = MoveDirection::Horizontal;
    LayoutMode layoutMode = LayoutMode::FullPage;
    Ref<ScrollView> scrollView;
    // One child a page.
    Ref<Node> contentRect;
    Ref<UIToggleRoot> uiToggleRoot;
    // How much a swipe is held back when it ends.
    float damping = 0;
    // The share of a snap that is covered in a second.
    float moveSpeed = 0.8f;
    int singlePageCount = 1;
    bool autoSplit = true;
    bool autoContent = true;

    // The normalised positions at which it can rest, ascending.
    std::vector<float> points;
    int currentIndex = 0;
    bool isScrollEnd = true;
    Callback<int, Position> onPageMove;
    Callback<int> onPageMoveEnd;

    void InitViews();
    void Move(int index);
    void MoveTop();
    void SetViewPagerEvent(Callback<int, Position> pageMove, Callback<int> pageMoveEnd);
    // The index of the nearest point, alone and twice.
    int GetLimitPage(float value) const;
    std::array<int, 2> GetAdjoinPage(float value) const { return {GetLimitPage(value), GetLimitPage(value)}; }

    void OnStart() override;
    void OnDisable() override { isScrollEnd = true; }
    void OnDrag(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent&) override;
    void OnWheel(float notches) override;

protected:
    virtual void OnPageMove(int page, Position position) { onPageMove(page, position); }
    virtual void OnPageMoveEnd(int page);

private:
    bool IsHorizontal() const { return direction == MoveDirection::Horizontal; }
    float AxisPosition() const;
    void SetAxisPosition(float position);
    // Turns a page's number into its point's, and back.
    int Flipped(int index) const { return IsHorizontal() ? index : static_cast<int>(points.size()) - 1 - index; }
    int PageInView() const { return Flipped(GetLimitPage(AxisPosition())); }
    void SnapTo(float target);
    Routine Snap(float target);

    RoutineHandle snap_;
};

}  // namespace qv
