/*
 * Snaps a scroll view to a set of resting points. Once points is filled, the end of a drag, the
 * wheel, a toggle or a call to Move picks one, and SnapTo runs Snap towards it a frame at a time,
 * reporting pages on the way. isScrollEnd is false while that runs, which keeps a drag's end or
 * the wheel from starting another snap. OnPageMoveEnd then records the page and updates the
 * toggles.
 */
#include "ui/widgets/lists/UIViewPager.h"

#include "platform/core/Time.h"
#include "platform/widgets/scrolling/ScrollView.h"
#include "ui/widgets/lists/XUIUtils.h"
#include "ui/widgets/toggles/UIToggleRoot.h"

namespace qv {
namespace {

constexpr float kArrived = 0.003f;

}  // namespace

void UIViewPager::OnStart() {
    if (layoutMode == LayoutMode::Switch) {
        points = {0, 1};
    } else if (autoSplit) {
        InitViews();
    }
    if (uiToggleRoot) uiToggleRoot->SetToggleSelect({this, [this](int index) { Move(index); }});
}

void UIViewPager::InitViews() {
    const int childCount = static_cast<int>(contentRect->Children().size());
    // A grid has two points fewer than children: five children give 0, 0.5 and 1.
    points = XUIUtils::SplitNumToRange(layoutMode == LayoutMode::Grid ? childCount - 2 : childCount);
    if (!autoContent) return;

    const int axis = IsHorizontal() ? 0 : 1;
    Vec2 size = contentRect->Size();
    // A view 300 long with one child a page and four children needs 1200.
    size[axis] = scrollView->node().Size()[axis] / singlePageCount * childCount;
    contentRect->SetSize(size);
    SetAxisPosition(IsHorizontal() ? 0 : 1);
}

void UIViewPager::SetViewPagerEvent(Callback<int, Position> pageMove, Callback<int> pageMoveEnd) {
    onPageMove = std::move(pageMove);
    onPageMoveEnd = std::move(pageMoveEnd);
}

float UIViewPager::AxisPosition() const { return scrollView->NormalizedPosition()[IsHorizontal() ? 0 : 1]; }

void UIViewPager::SetAxisPosition(float position) {
    if (IsHorizontal()) {
        scrollView->SetHorizontalPosition(position);
    } else {
        scrollView->SetVerticalPosition(position);
    }
}

int UIViewPager::GetLimitPage(float value) const {
    // An exact match works here, as LimitDistence returns one of the points unchanged; with no
    // points the index is 0.
    return static_cast<int>(std::ranges::find(points, XUIUtils::LimitDistence(value, points)) - points.begin());
}

void UIViewPager::Move(int index) {
    if (index >= 0 && index < std::ssize(points)) SnapTo(points[Flipped(index)]);
}

void UIViewPager::MoveTop() {
    scrollView->SetHorizontalPosition(1);
    scrollView->SetVerticalPosition(1);
}

void UIViewPager::OnDrag(const PointerEvent&) { onPageMove(PageInView(), scrollView->NormalizedPosition()); }

void UIViewPager::OnEndDrag(const PointerEvent&) {
    if (!isScrollEnd || currentIndex >= std::ssize(points)) return;
    const float position = AxisPosition();
    const float current = points[Flipped(currentIndex)];
    const bool below = IsHorizontal() ? position < current : position <= current;
    // With points 0, 0.5 and 1, damping 0.1 and page 1 showing, a horizontal swipe to 0.8 counts
    // as 0.72 and falls back to 0.5.
    SnapTo(XUIUtils::LimitDistence(position * (below ? 1 + damping : 1 - damping), points));
}

// Left to the scroll view, the wheel would stop between two pages.
void UIViewPager::OnWheel(float notches) {
    scrollView->StopMovement();
    if (isScrollEnd) Move(currentIndex + (notches < 0 ? 1 : -1));
}

void UIViewPager::SnapTo(float target) {
    snap_.Stop();
    snap_ = StartRoutine(Snap(target));
}

Routine UIViewPager::Snap(float target) {
    const float start = AxisPosition();
    const double startTime = Time::Now();
    // Already there: the loop is skipped and nothing is reported.
    isScrollEnd = start == target;
    while (!isScrollEnd) {
        const int page = PageInView();
        // The duration doesn't depend on the distance: at a moveSpeed of 0.8 a snap takes about
        // 1.25 s.
        const float position = Lerp(start, target, Clamp01(static_cast<float>(Time::Now() - startTime) * moveSpeed));
        SetAxisPosition(position);
        if (IsHorizontal()) {
            onPageMove(page, scrollView->NormalizedPosition());
        } else {
            OnPageMove(page, scrollView->NormalizedPosition());
        }
        if (std::abs(position - target) <= kArrived) {
            SetAxisPosition(target);
            isScrollEnd = true;
            OnPageMoveEnd(Flipped(GetLimitPage(target)));
            co_return;
        }
        co_await NextFrame();
    }
}

void UIViewPager::OnPageMoveEnd(int page) {
    currentIndex = page;
    // SetToggleIndex doesn't report, so this can't come back round to Move.
    if (uiToggleRoot) uiToggleRoot->SetToggleIndex(page);
    onPageMoveEnd(page);
}

}  // namespace qv
