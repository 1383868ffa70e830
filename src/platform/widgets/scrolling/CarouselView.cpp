/*
 * Each change of position lays a fixed ring of cells over the items in the window. A cell is bound
 * again only if it gets another item or Refresh asks for it.
 */
#include "platform/widgets/scrolling/CarouselView.h"

#include <utility>

namespace qv {

void CarouselView::SetItemCount(int count) {
    count_ = count;
    Refresh();
}

void CarouselView::UpdatePosition(float position) {
    position_ = position;
    Arrange(false);
}

std::vector<CarouselCell*> CarouselView::VisibleCells() const {
    std::vector<CarouselCell*> visible;
    for (CarouselCell* cell : cells_) {
        if (cell && cell->index >= 0) visible.push_back(cell);
    }
    return visible;
}

// The cells form a ring, so an item keeps its cell for as long as it is in the window.
void CarouselView::Arrange(bool rebind) {
    // One more than the intervals in the window: at 0.2 there are 6 cells, as position 2.5 shows
    // items 0 to 5, with both ends just in sight.
    const int cellCount = static_cast<int>(1 / cellInterval) + 1;
    while (std::ssize(cells_) < cellCount)
        OnCellMade(*cells_.emplace_back(Instantiate<CarouselCell>(cellTemplate, &node())));

    const int first = static_cast<int>(std::ceil(position_ - 0.5f / cellInterval));
    for (int index = first; index < first + cellCount; ++index) {
        // The second modulo brings negative indices into the ring: with 6 cells, -1 becomes 5.
        CarouselCell& cell = *cells_[(index % cellCount + cellCount) % cellCount];
        const float place = 0.5f + (index - position_) * cellInterval;
        const bool visible = index >= 0 && index < count_ && place <= 1;
        // A hidden cell holds -1, so it counts as changed when it comes back and is bound again.
        const bool changed = std::exchange(cell.index, visible ? index : -1) != index;
        cell.node().SetActive(visible);
        if (!visible) continue;
        if (changed || rebind) BindCell(cell);
        cell.UpdatePosition(place);
    }
}

}  // namespace qv
