#pragma once

#include <vector>

#include "platform/scene/Template.h"

namespace qv {

// The view of one item in a CarouselView.
class CarouselCell : public Component {
public:
    // The item that it shows now, or -1.
    int index = -1;

    // Its place in the visible window: 0 at the left end, 0.5 in the middle, 1 at the right end.
    virtual void UpdatePosition(float position) = 0;
};

// Shows the items around a Carousel's position in a few cells, which it makes as its own children and uses again.
class CarouselView : public Component {
public:
    // Its root has a CarouselCell.
    Template cellTemplate;
    // The share of the window from one cell to the next.
    float cellInterval = 0.2f;

    void SetItemCount(int count);
    void UpdatePosition(float position);
    // Binds every visible cell again.
    void Refresh() { Arrange(true); }
    std::vector<CarouselCell*> VisibleCells() const;

protected:
    virtual void OnCellMade(CarouselCell&) {}
    // Fills the cell in for the item at its index.
    virtual void BindCell(CarouselCell& cell) = 0;

private:
    void Arrange(bool rebind);

    int count_ = 0;
    float position_ = 0;
    std::vector<Ref<CarouselCell>> cells_;
};

}  // namespace qv
