/*
 * Sizes and scrolls the content of a UIListView. Init has to record the default size and position
 * first, since RestoreContent goes back to them and they are zero until then. GrowToRows,
 * FitAfterRemoval and the Align methods work out a length and pass it to Resize, which also shifts
 * the content. Axis 0 is the width and axis 1 the height throughout.
 */
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/scrolling/ScrollView.h"
#include "ui/widgets/XTimer.h"
#include "ui/widgets/lists/UIListView.h"

namespace qv {

void UIListView::Init() {
    defaultSize = contentRect->SizeDelta();
    defaultPos = contentRect->AnchoredPosition();
}

void UIListView::RestoreContent() { contentRect->SetSizeDelta(defaultSize).SetLocalPosition({defaultPos, 0}); }

void UIListView::InitContent() {
    RestoreContent();
    MoveEnd();
}

void UIListView::UpdateScrollValue() { currentPosition = scrollRect->NormalizedPosition().y; }

void UIListView::MoveTo(int index) {
    // The cast picks the float overload: index 5 of 20 goes to 0.25. The test avoids dividing by
    // 0.
    if (!items.empty()) MoveTo(static_cast<float>(index) / GetLength());
}

void UIListView::MoveTo(float offset) {
    if (IsVertical()) {
        scrollRect->SetVerticalPosition(offset);
    } else {
        scrollRect->SetHorizontalPosition(offset);
    }
}

float UIListView::ItemOffset(int index) { return TemplateSize().y * index + Spacing().y * (index - 1); }

void UIListView::ItemMoveTo(int index) {
    if (IsVertical()) contentRect->SetAnchoredPosition({0, ItemOffset(index)});
}

void UIListView::ItemMoveTo(int index, float time) {
    if (!IsVertical()) return;
    // The limit is the content's height when the tween starts, and doesn't follow later growth.
    const auto apply = [this, limit = contentRect->Size().y](float y) {
        contentRect->SetAnchoredPosition({0, std::min(y, limit)});
    };
    Tween::Value(this, contentRect->AnchoredPosition().y, ItemOffset(index), time, apply).Eased(Ease::OutQuad);
}

// A template tells its size only by being built.
Vec2 UIListView::TemplateSize() {
    // Built once and then remembered; a size of zero counts as not measured, and builds again.
    if (templateSize_ != Vec2(0)) return templateSize_;
    Node& sample = Instantiate(listItem);
    sample.Destroy();
    return templateSize_ = sample.Size();
}

Vec2 UIListView::Spacing() const {
    if (const auto* grid = contentRect->Get<GridLayout>()) return grid->spacing;
    if (const auto* column = contentRect->Get<ColumnLayout>()) return {0, column->spacing};
    const auto* row = contentRect->Get<RowLayout>();
    return {row ? row->spacing : 0, 0};
}

void UIListView::Resize(int axis, float length, float move) {
    Vec2 size = contentRect->Size();
    Vec2 position = contentRect->AnchoredPosition();
    size[axis] = length;
    position[axis] += move;
    contentRect->SetSize(size).SetAnchoredPosition(position);
}

void UIListView::GrowToRows(int axis, Vec2 itemSize, int sort) {
    const auto* grid = contentRect->Get<GridLayout>();
    const float cell = (grid ? grid->cellSize : itemSize)[axis];
    // Seven items in rows of three, with cells of 100 and spacing of 10, need 110 * 3 = 330. A
    // shorter content grows to that and moves by 100 * sort; a longer one is left alone.
    const float needed = (cell + Spacing()[axis]) * Rows();
    if (contentRect->Size()[axis] < needed) Resize(axis, needed, cell * sort);
}

void UIListView::FitAfterRemoval() {
    if (contentRect->Get<GridLayout>()) return GrowToRows(1, {}, 1);
    if (!contentRect->Get<ColumnLayout>()) return;

    const float height = contentRect->Size().y;
    const float step = TemplateSize().y + Spacing().y;
    const float needed = step * GetLength();
    Log::Debug("{}--{}???{}----{}", GetLength(), height, defaultSize.y, needed);
    // With a step of 110, five items left and a default below 660, a height of 660 becomes 550 and
    // the content moves back by 110.
    if (height > defaultSize.y && height > needed) Resize(1, needed, -step);
}

void UIListView::AlignVertical(float height, int sort) {
    if (!contentRect->Get<ColumnLayout>()) return;
    const float step = Spacing().y + height;
    // Counted even while the items still fit: at 110 each in a content of 300, the third makes 330
    // and is the first to resize it.
    contentHeight += step;
    if (contentRect->Size().y < contentHeight) Resize(1, contentHeight, step * sort);
}

void UIListView::AlignVertical(int sort) {
    // The other overload accumulates, so the count starts again from the default size.
    RestoreContent();
    contentHeight = 0;
    for (const Node* item : items) {
        if (item) AlignVertical(item->Size().y, sort);
    }
    StartRoutine(XTimer::FrameNext([this] { NudgeSpacing(); }));
}

void UIListView::AlignHorizontal(float width, int sort) { Resize(0, contentRect->Size().x + width, width * sort); }

// Too little to see, but enough to make the column arrange its items again.
void UIListView::NudgeSpacing() {
    if (auto* column = contentRect->Get<ColumnLayout>()) column->spacing += Random::Float(0.00001f, 0.0001f);
}

}  // namespace qv
