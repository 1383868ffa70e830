#pragma once

#include <vector>

#include "platform/scene/Node.h"

namespace qv {

// Places its node's active children at the end of any step in which they, their sizes or its own settings changed;
// otherwise they stay where the game puts them. A child that stretches both ways, as a backing does, is left alone.
class LayoutGroup : public Component {
public:
    // Left, bottom, right, top.
    Vec4 padding{0};
    // Where the children gather in the room that is left: (0, 0) is the bottom left, (1, 1) the top right.
    Vec2 alignment{0.5f};
    // The node takes the children's length: a row their width, a column or a grid their height.
    bool fitSize = false;

    // Arranges the children now, if need be, and tells whether it did.
    bool Arrange();
    static void ArrangeAll();

    void OnEnable() override;

protected:
    // Gives each child a slot. Only how the slots lie to each other matters.
    virtual std::vector<Rect> Slots(const std::vector<Node*>& children) = 0;
    virtual int FittedAxis() const { return 1; }
    // The subclass's settings, to notice a change by.
    virtual Vec4 Settings() const = 0;

    Rect Room() const;

private:
    std::size_t Fingerprint() const;
    void Place(Node& child, const Rect& slot) const;

    std::size_t arranged_ = 0;
};

// Left to right.
class RowLayout : public LayoutGroup {
public:
    explicit RowLayout(float gap = 0) : spacing(gap) {}

    float spacing;

private:
    std::vector<Rect> Slots(const std::vector<Node*>& children) override;
    int FittedAxis() const override { return 0; }
    Vec4 Settings() const override { return Vec4(spacing); }
};

// Top to bottom.
class ColumnLayout : public LayoutGroup {
public:
    explicit ColumnLayout(float gap = 0) : spacing(gap) {}

    float spacing;

private:
    std::vector<Rect> Slots(const std::vector<Node*>& children) override;
    Vec4 Settings() const override { return Vec4(spacing); }
};

// Row after row, giving every child the cell's size. It starts at the top.
class GridLayout : public LayoutGroup {
public:
    GridLayout(int columnCount, Vec2 cell, Vec2 gap = {0, 0}) : columns(columnCount), cellSize(cell), spacing(gap) {
        alignment.y = 1;
    }

    int columns;
    Vec2 cellSize;
    Vec2 spacing;

private:
    std::vector<Rect> Slots(const std::vector<Node*>& children) override;
    Vec4 Settings() const override { return {cellSize * static_cast<float>(columns), spacing}; }
};

}  // namespace qv
