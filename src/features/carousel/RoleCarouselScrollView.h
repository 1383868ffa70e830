#pragma once

#include <memory>
#include <vector>

#include "features/carousel/RoleCarouselItemData.h"
#include "platform/widgets/scrolling/CarouselView.h"

namespace qv {

class Carousel;

// The row of cats' heads, which comes to rest with one in the centre.
class RoleCarouselScrollView : public CarouselView {
public:
    using Items = std::vector<std::shared_ptr<RoleCarouselItemData>>;

    Ref<Carousel> scroller;

    // None of the new items is in the centre until one is selected.
    void UpdateData(Items items);
    void OnSelectionChanged(Callback<int> callback) { onSelectionChanged = std::move(callback); }

    // Each scrolls the cell to the centre.
    void SelectCell(int index);
    void SelectNextCell() { SelectCell(context_->SelectedIndex + 1); }
    void SelectPrevCell() { SelectCell(context_->SelectedIndex - 1); }

    void OnCreate() override { Initialize(); }

private:
    void Initialize();
    void UpdateSelection(int index);
    void OnCellMade(CarouselCell& cell) override;
    void BindCell(CarouselCell& cell) override;

    Items items_;
    std::shared_ptr<RoleCarouselContext> context_ = std::make_shared<RoleCarouselContext>();
    Callback<int> onSelectionChanged;
};

}  // namespace qv
