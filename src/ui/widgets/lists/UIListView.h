#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Template.h"
#include "platform/widgets/Pointer.h"
#include "ui/widgets/XObjectPool.h"

namespace qv {

class ScrollView;

// For a component that follows a list's scrolling. Each call gives the horizontal and vertical normalised positions.
class IOnScrollChangeListener {
public:
    virtual ~IOnScrollChangeListener() = default;

    virtual void OnScrollChange(float x, float y) = 0;
    virtual void OnScrollDragBegin(float x, float y) = 0;
    virtual void OnScrollDrag(float x, float y) = 0;
    virtual void OnScrollDragEnd(float x, float y) = 0;
};

// A list on the scroll view of its node, in which every item is alive. Items come from the pool that bears the node's
// name, and the content grows as they are added. `sort` is how many cells the content then moves by.
class UIListView : public Component, public DragHandler {
public:
    enum class ArrayDirectionEnum { Vertical, Horizontal };
    // Where a new item goes: last, first, or at the index given.
    enum class ChildOrderEnum { BottomToUp, UpToBottom, Custom };

    static inline Ref<UIListView> Instance;

    // It must put its root on the interface's layer.
    Template listItem;
    // Items in a row; at least 1.
    int ArrayCount = 1;
    ArrayDirectionEnum direction = ArrayDirectionEnum::Vertical;
    ChildOrderEnum childOrder = ChildOrderEnum::BottomToUp;
    Ref<ScrollView> scrollRect;
    // It has a grid, column or row layout.
    Ref<Node> contentRect;

    // A drag has ended at some time.
    bool isDrag = false;
    float currentPosition = 0;

    // Records the content's size and position; InitContent restores them, and scrolls to the end.
    void Init();
    void InitContent();
    void SetAutoAlign(bool isAuto) { isAutoAlign = isAuto; }
    // A component that is an IOnScrollChangeListener.
    void SetOnScrollChangeListener(Component* listener) { onScrollChangeListener = listener; }
    void UpdateScrollValue();

    void MoveTop() { MoveTo(1.f); }
    void MoveEnd() { MoveTo(0.f); }
    void MoveTo(int index);
    void MoveTo(float offset);
    void ItemMoveTo(int index);
    void ItemMoveTo(int index, float time);

    // A new item, or null if the template is refused. With `isAlign` the caller will grow the content.
    Node* AddItem(int sort, bool isAlign, int index = -1);
    // The same, giving the item's T, which from now on is told of scrolling if it listens for that.
    template <class T>
    T* AddItem(int sort, bool isAlign) {
        Node* item = AddNewItem(sort, isAlign,
                                childOrder == ChildOrderEnum::Custom ? ChildOrderEnum::UpToBottom : childOrder, 0);
        T* component = item ? item->Get<T>() : nullptr;
        if (dynamic_cast<IOnScrollChangeListener*>(component)) scrollchangelistenergroup.emplace_back(component);
        return component;
    }
    void AddItem(Node& item);
    // A new item at another's place or at an index, and an existing one at an index.
    Node* Insert(Node& item) { return Insert(indexOfItem(item)); }
    Node* Insert(int index) { return AddItem(-1, false, index); }
    void Insert(Node& item, int index);

    void RemoveItemAt(int index);
    void RemoveItem(Node& item);
    void ClearItems();
    void DestroyAllItems();

    const std::vector<Ref<Node>>& Tolist() const { return items; }
    int GetLength() const { return static_cast<int>(items.size()); }
    Node* GetItem(int index) const { return index >= 0 && index < GetLength() ? items[index].Pointer() : nullptr; }
    int indexOfItem(const Node& item) const;

    // Growing the content by hand: for one more item of that size, or anew for all the items.
    void AlignVertical(float height, int sort);
    void AlignVertical(int sort);
    void AlignHorizontal(float width, int sort);

    void OnCreate() override;
    void OnStart() override;
    void OnBeginDrag(const PointerEvent&) override { Tell(&IOnScrollChangeListener::OnScrollDragBegin); }
    void OnDrag(const PointerEvent&) override { Tell(&IOnScrollChangeListener::OnScrollDrag); }
    void OnEndDrag(const PointerEvent&) override;

private:
    bool IsVertical() const { return direction == ArrayDirectionEnum::Vertical; }
    void Tell(void (IOnScrollChangeListener::*notice)(float, float)) const;

    Node* AddNewItem(int sort, bool isAlign, ChildOrderEnum order, int index);
    void Adopt(Node& item);
    void ForgetItems();

    int Rows() const { return (GetLength() - 1) / ArrayCount + 1; }
    Vec2 TemplateSize();
    Vec2 Spacing() const;
    float ItemOffset(int index);
    void VerticalArray(int sort, const Node& itemRect) { GrowToRows(1, itemRect.Size(), sort); }
    void HorizontalArray(int sort) { GrowToRows(0, TemplateSize(), sort); }
    void GrowToRows(int axis, Vec2 itemSize, int sort);
    void Resize(int axis, float length, float move);
    void FitAfterRemoval();
    void RestoreContent();
    void NudgeSpacing();

    std::vector<Ref<Node>> items;
    std::shared_ptr<XObjectPool<Node>> objectPool;
    Ref<Component> onScrollChangeListener;
    std::vector<Ref<Component>> scrollchangelistenergroup;
    Vec2 defaultSize{0}, defaultPos{0};
    float contentHeight = 0;
    bool isAutoAlign = true;
    Vec2 templateSize_{0};
};

}  // namespace qv
