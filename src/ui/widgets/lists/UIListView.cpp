/*
 * Keeps a scrolling list's items, taking them from a pool or the template and handing them back on
 * removal. Both ways of adding pass through Adopt, which records the item and parents it to the
 * content; the content is then grown, or fitted again after a removal. Tell sends scroll and drag
 * notices to the list's own listener and to those that came with items.
 */
#include "ui/widgets/lists/UIListView.h"

#include "platform/widgets/Canvas.h"
#include "platform/widgets/scrolling/ScrollView.h"
#include "ui/widgets/XTimer.h"

namespace qv {

void UIListView::OnCreate() {
    Instance = this;
    objectPool = XBCObjectPool::CreateObjectPool(node().name);
    objectPool->SetOnGetEvent([](Node* item) { item->SetActive(true); });
    objectPool->SetOnRecycleEvent([](Node* item) {
        if (item) item->SetActive(false);
    });
}

void UIListView::OnStart() {
    scrollRect->onValueChanged.Add(this, [this](Vec2) { Tell(&IOnScrollChangeListener::OnScrollChange); });
}

void UIListView::OnEndDrag(const PointerEvent&) {
    Tell(&IOnScrollChangeListener::OnScrollDragEnd);
    isDrag = true;
}

void UIListView::Tell(void (IOnScrollChangeListener::*notice)(float, float)) const {
    // A copy, so a listener may add or remove items during the notice without upsetting the loop.
    // An empty entry fails the cast and is passed over.
    std::vector<Ref<Component>> listeners{onScrollChangeListener};
    listeners.insert(listeners.end(), scrollchangelistenergroup.begin(), scrollchangelistenergroup.end());
    const Vec2 position = scrollRect->NormalizedPosition();
    for (Component* component : listeners) {
        if (auto* listener = dynamic_cast<IOnScrollChangeListener*>(component))
            (listener->*notice)(position.x, position.y);
    }
}

Node* UIListView::AddItem(int sort, bool isAlign, int index) { return AddNewItem(sort, isAlign, childOrder, index); }

Node* UIListView::AddNewItem(int sort, bool isAlign, ChildOrderEnum order, int index) {
    Node& item = objectPool->HasNext() ? objectPool->GetObject() : Instantiate(listItem);
    // The layer is checked before Adopt, so a refused item never enters the list.
    if (item.layer != Canvas::kLayer) {
        item.Destroy();
        return nullptr;
    }
    Adopt(item);
    if (order == ChildOrderEnum::Custom) {
        item.SetSiblingIndex(std::max(index, 0));
    } else if (order == ChildOrderEnum::BottomToUp) {
        item.MoveToFront();
    } else {
        // The item may be gone a frame later, hence the Ref and its test.
        StartRoutine(XTimer::FrameNext([added = Ref<Node>(item)] {
            if (added) added->SetSiblingIndex(0);
        }));
    }

    if (isAlign) return &item;
    // isAutoAlign is consulted for vertical lists only; a horizontal one grows here regardless.
    if (!IsVertical()) {
        HorizontalArray(sort);
    } else if (isAutoAlign) {
        VerticalArray(sort, item);
    }
    return &item;
}

void UIListView::AddItem(Node& item) {
    Adopt(item);
    if (childOrder == ChildOrderEnum::UpToBottom) item.SetSiblingIndex(0);
    if (childOrder == ChildOrderEnum::BottomToUp) item.MoveToFront();
    if (IsVertical()) {
        NudgeSpacing();
    } else {
        HorizontalArray(-1);
    }
}

void UIListView::Insert(Node& item, int index) {
    AddItem(item);
    item.SetSiblingIndex(index);
}

void UIListView::Adopt(Node& item) {
    // items keeps the order of adding, whatever sibling place the item is given.
    items.emplace_back(item);
    item.SetParent(contentRect, Node::Keep::LocalPose);
    item.SetLocalScale(1).SetLocalPosition({item.AnchoredPosition(), 0});
}

int UIListView::indexOfItem(const Node& item) const {
    const auto found = std::ranges::find(items, &item, &Ref<Node>::Pointer);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

void UIListView::RemoveItemAt(int index) {
    if (Node* item = GetItem(index)) RemoveItem(*item);
}

void UIListView::RemoveItem(Node& item) {
    const int index = indexOfItem(item);
    if (index < 0) return;
    // Without this a pooled item would still be told of scrolling.
    std::erase_if(scrollchangelistenergroup,
                  [&](Component* listener) { return !listener || &listener->node() == &item; });
    // FitAfterRemoval counts the items, so this one has to be out first.
    items.erase(items.begin() + index);
    objectPool->RecycleObject(&item);
    FitAfterRemoval();
}

void UIListView::ClearItems() {
    for (Node* item : items) objectPool->RecycleObject(item);
    ForgetItems();
}

void UIListView::DestroyAllItems() {
    for (Node* item : items) {
        if (item) item->Destroy();
    }
    ForgetItems();
}

void UIListView::ForgetItems() {
    scrollchangelistenergroup.clear();
    // AlignVertical adds to this, so an emptied list has to start again from 0.
    contentHeight = 0;
    InitContent();
    items.clear();
}

}  // namespace qv
