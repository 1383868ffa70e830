/*
 * ReloadData asks for each height once and keeps running sums in edges_, where cell i lies between
 * edges_[i] and edges_[i + 1]. On each late frame, after the ScrollView's own work, the cells in
 * sight are looked up there. Those that left are switched off, which frees their views for
 * TakeCell, and cellView is asked for the new ones.
 */
#include "platform/widgets/scrolling/RecyclingScroller.h"

namespace qv {

void RecyclingScroller::OnCreate() {
    if (!content) AddContent();
}

Node& RecyclingScroller::TakeCell(const Template& kind) {
    for (const View& view : views_) {
        // Kinds are told apart by address, so a copy of a template counts as another kind.
        if (view.kind != &kind || !view.node || view.node->IsActive()) continue;
        view.node->SetActive(true);
        return *view.node;
    }
    Node& made = Instantiate(kind, content);
    made.SetActive(true);
    views_.push_back({made, &kind});
    return made;
}

void RecyclingScroller::ReloadData() {
    // Has to come before the clearing, since VisibleCells reads shown_.
    for (Node* view : VisibleCells()) view->SetActive(false);
    shown_.clear();

    edges_ = {paddingTop};
    // With a top padding of 10 and heights 50 and 70 the edges are 10, 60 and 130. Heights must
    // not be negative, as the search needs rising edges.
    for (int i = 0, count = cellCount(); i < count; ++i) edges_.push_back(edges_.back() + cellHeight(i));
    content->SetSize({content->Size().x, edges_.back() + paddingBottom});
    SetVerticalPosition(1);
    ShowCellsInSight();
}

std::vector<Node*> RecyclingScroller::VisibleCells() const {
    std::vector<Node*> cells;
    for (const auto& [index, view] : shown_) {
        if (view) cells.push_back(view);
    }
    return cells;
}

void RecyclingScroller::OnLateFrame() {
    ScrollView::OnLateFrame();
    if (!edges_.empty()) ShowCellsInSight();
}

void RecyclingScroller::ShowCellsInSight() {
    const float top = content->AnchoredPosition().y;
    const auto edgesAbove = [this](float y) {
        return static_cast<int>(std::ranges::lower_bound(edges_, y) - edges_.begin());
    };
    // With those edges, a top of 75 has two above it, so the first cell is 1.
    const int first = std::max(edgesAbove(top) - 1, 0);
    const int end = std::min(edgesAbove(top + node().Size().y), static_cast<int>(edges_.size()) - 1);

    // Old cells go before new ones are asked for, so their views can serve again in the same pass.
    std::erase_if(shown_, [&](const auto& cell) {
        const bool gone = cell.first < first || cell.first >= end;
        if (gone && cell.second) cell.second->SetActive(false);
        return gone;
    });
    // Only indices in range are left by now, so an equal count means that none is missing.
    if (std::ssize(shown_) >= end - first) return;

    for (int index = first; index < end; ++index) {
        if (shown_.contains(index)) continue;
        Node* view = cellView(index);
        // A null view is noted too, or cellView would be asked for it again on every frame.
        shown_[index] = view;
        if (view) Place(*view, index);
    }
    // The tree keeps the list's order, so that what sticks out of a cell always overlaps the same way.
    for (Node* view : VisibleCells()) view->MoveToFront();
}

// A view is as wide as its template makes it, or as the list if the template gives it no size.
void RecyclingScroller::Place(Node& view, int index) {
    if (view.Size() == Vec2(0)) view.SetSize({content->Size().x, edges_[index + 1] - edges_[index]});
    const Vec2 size = view.Size();
    const Vec2 middle(0, -(edges_[index] + edges_[index + 1]) / 2);
    // The pivot's offset from the middle is added: a cell from 60 to 130 has its middle at -95,
    // and a view 70 high with its pivot at the top goes to -60.
    view.SetAnchor({0.5f, 1}).SetSize(size).SetAnchoredPosition(middle + size * (view.Pivot() - 0.5f));
}

}  // namespace qv
