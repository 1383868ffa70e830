#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/scene/Template.h"
#include "platform/widgets/scrolling/ScrollView.h"

namespace qv {

// A vertical list of any length that keeps views only for the cells in sight. A view that leaves is deactivated, and
// used again for a cell that comes in. The content's anchored y is the distance scrolled from the top.
class RecyclingScroller : public ScrollView {
public:
    // The list's three questions. `cellView` takes a view with TakeCell and fills it in; null leaves the cell empty.
    std::function<int()> cellCount;
    std::function<float(int index)> cellHeight;
    std::function<Node*(int index)> cellView;

    float paddingTop = 0;
    float paddingBottom = 0;

    // An active view of that template, used before or new. The template must outlive the scroller.
    Node& TakeCell(const Template& kind);
    // Asks all three questions again, and shows the list from its top.
    void ReloadData();
    // The views in sight, from the top.
    std::vector<Node*> VisibleCells() const;

    void OnCreate() override;
    void OnLateFrame() override;

private:
    struct View {
        Ref<Node> node;
        const Template* kind;
    };

    void ShowCellsInSight();
    void Place(Node& view, int index);

    std::vector<float> edges_;  // the top of each cell, then the bottom of the last, measured downwards
    std::vector<View> views_;
    std::map<int, Ref<Node>> shown_;
};

}  // namespace qv
