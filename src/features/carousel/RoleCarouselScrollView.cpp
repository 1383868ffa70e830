/*
 * Keeps the scroller, the cells and the listener agreed on which item is in the centre. Taps and
 * the scroller's own reports both end in UpdateSelection, which stores the index in the shared
 * context, refreshes the view and then tells the listener.
 */
#include "features/carousel/RoleCarouselScrollView.h"

#include "features/carousel/RoleCarouselCell.h"
#include "platform/widgets/scrolling/Carousel.h"

namespace qv {

void RoleCarouselScrollView::Initialize() {
    context_->OnCellClicked = {this, [this](int index) { SelectCell(index); }};
    scroller->onPositionChanged = {this, [this](float position) { UpdatePosition(position); }};
    scroller->onSelectionChanged = {this, [this](int index) { UpdateSelection(index); }};
}

void RoleCarouselScrollView::UpdateData(Items items) {
    items_ = std::move(items);
    // Lets item 0 be selected afterwards; with the old index kept, it could pass for already
    // centred.
    context_->SelectedIndex = -1;
    const int count = static_cast<int>(items_.size());
    SetItemCount(count);
    scroller->SetItemCount(count);
}

void RoleCarouselScrollView::SelectCell(int index) {
    if (index < 0 || index >= std::ssize(items_) || index == context_->SelectedIndex) return;
    // Selected before the scroll, so that UpdateSelection drops a later report of the same index.
    UpdateSelection(index);
    scroller->ScrollTo(static_cast<float>(index), 0.35f, Ease::OutCubic);
}

void RoleCarouselScrollView::UpdateSelection(int index) {
    if (index == context_->SelectedIndex) return;
    context_->SelectedIndex = index;
    Refresh();
    onSelectionChanged(index);
}

void RoleCarouselScrollView::OnCellMade(CarouselCell& cell) {
    static_cast<RoleCarouselCell&>(cell).Initialize(context_);
}

void RoleCarouselScrollView::BindCell(CarouselCell& cell) {
    static_cast<RoleCarouselCell&>(cell).UpdateContent(items_[cell.index]);
}

}  // namespace qv
