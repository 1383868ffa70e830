/*
 * Lines up a node's children in slots that the subclass works out, then moves the whole block to
 * its place in the padded room. ArrangeAll goes over the enabled groups until a pass changes
 * nothing or the passes run out. A group knows that it has work when the hash of its inputs
 * differs from the one stored after its last arrangement. The children's positions are not in that
 * hash, so moving a child does not by itself bring it back.
 */
#include "platform/widgets/LayoutGroup.h"

#include <bit>
#include <utility>

#include "platform/graphics/Enabled.h"

namespace qv {
namespace {

// Groups within groups settle one level at a time.
constexpr int kMostPasses = 4;

glm::bvec2 Stretches(const Node& node) { return glm::notEqual(node.AnchorMin(), node.AnchorMax()); }
bool TakesPart(const Node& child) { return child.IsActive() && !child.IsDoomed() && !glm::all(Stretches(child)); }

// Children one after another along an axis. Across it, each lies in the room by the alignment.
std::vector<Rect> LineUp(const std::vector<Node*>& children, int axis, float spacing, Vec2 alignment) {
    const Vec2 direction = axis == 0 ? Vec2(1, 0) : Vec2(0, -1);
    // The foot is the share of a child's size that lies before the pen. A row's pen is at the left
    // edge and a column's at the top. With a spacing of 10, column children 40 and 60 high take y
    // from -40 to 0 and from -110 to -50.
    Vec2 foot = alignment;
    foot[axis] = static_cast<float>(axis);
    std::vector<Rect> slots;
    Vec2 pen(0);
    for (const Node* child : children) {
        const Vec2 size = child->Size();
        slots.push_back({pen - size * foot, pen + size * (1.f - foot)});
        pen += direction * (size[axis] + spacing);
    }
    return slots;
}

}  // namespace

void LayoutGroup::OnEnable() { Enabled<LayoutGroup>::Enter(*this); }

void LayoutGroup::ArrangeAll() {
    const std::vector<LayoutGroup*> groups = Enabled<LayoutGroup>::All();
    bool changed = true;
    for (int pass = 0; pass < kMostPasses && std::exchange(changed, false); ++pass) {
        // `|=` does not stop early, so each group gets its turn in the pass even after another has
        // changed.
        for (LayoutGroup* group : groups) changed |= group->Arrange();
    }
}

std::size_t LayoutGroup::Fingerprint() const {
    std::size_t hash = fitSize;
    const auto mix = [&hash](std::size_t value) { hash = (std::rotl(hash, 23) ^ value) * 0x9e3779b97f4a7c15; };
    const auto mixVector = [&mix](Vec4 vector) {
        for (int i = 0; i < 4; ++i) mix(std::bit_cast<std::uint32_t>(vector[i]));
    };
    mixVector(padding);
    mixVector(Settings());
    mixVector({alignment, node().Size()});
    for (const Node* child : node().Children()) {
        if (!TakesPart(*child)) continue;
        // The address makes a swap of two children of the same size count as a change.
        mix(reinterpret_cast<std::size_t>(child));
        mixVector({child->Size(), child->Pivot()});
    }
    return hash;
}

Rect LayoutGroup::Room() const {
    const Rect rect = node().LocalRect();
    return {rect.min + Vec2(padding[0], padding[1]), rect.max - Vec2(padding[2], padding[3])};
}

bool LayoutGroup::Arrange() {
    if (Fingerprint() == arranged_) return false;
    std::vector<Node*> children = node().Children();
    std::erase_if(children, [](const Node* child) { return !TakesPart(*child); });
    const std::vector<Rect> slots = Slots(children);

    Rect block = slots.empty() ? Rect{} : slots.front();
    for (const Rect& slot : slots) block = {glm::min(block.min, slot.min), glm::max(block.max, slot.max)};
    if (fitSize) {
        Vec2 size = node().Size();
        // Adding the difference keeps the padding: a node 100 wide with 10 on either side has a
        // room of 80, and a block of 120 makes it 140.
        size[FittedAxis()] += (block.Size() - Room().Size())[FittedAxis()];
        node().SetSize(size);
    }

    // Room is asked again because the node may just have been resized.
    const Vec2 offset = Room().min + (Room().Size() - block.Size()) * alignment - block.min;
    for (std::size_t i = 0; i < slots.size(); ++i) Place(*children[i], {slots[i].min + offset, slots[i].max + offset});
    // Taken afresh, since fitting and the grid's slots change sizes that are part of the hash. The
    // earlier value would make the next call arrange again.
    arranged_ = Fingerprint();
    return true;
}

// Along an axis on which the child stretches, its anchors have placed it already.
void LayoutGroup::Place(Node& child, const Rect& slot) const {
    // The pivot's point in the slot, counted from the child's anchor. The mix then keeps the
    // present position on a stretched axis.
    const Vec2 position = slot.min + slot.Size() * child.Pivot() - child.AnchorPoint();
    child.SetAnchoredPosition(glm::mix(position, child.AnchoredPosition(), Stretches(child)));
}

std::vector<Rect> RowLayout::Slots(const std::vector<Node*>& children) {
    return LineUp(children, 0, spacing, alignment);
}

std::vector<Rect> ColumnLayout::Slots(const std::vector<Node*>& children) {
    return LineUp(children, 1, spacing, alignment);
}

std::vector<Rect> GridLayout::Slots(const std::vector<Node*>& children) {
    const int perRow = std::max(columns, 1);
    std::vector<Rect> slots;
    for (int i = 0; i < std::ssize(children); ++i) {
        children[i]->SetSize(cellSize);
        // Rows go down from y = 0. With 3 columns, child 4 is in column 1 of row 1, one step right
        // and one down.
        const Vec2 corner = Vec2(i % perRow, -(i / perRow)) * (cellSize + spacing);
        slots.push_back({corner, corner + cellSize});
    }
    return slots;
}

}  // namespace qv
