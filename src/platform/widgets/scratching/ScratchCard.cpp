/*
 * A stroke becomes a row of brush dabs on a grid of bytes, and Publish then sends the whole grid
 * to the texture and tells the listeners. A press is a stroke of no length, and each drag joins
 * the last point to the new one, so quick moves leave no gaps. The grid and its texture are made
 * by FillWith, which the first stroke calls through Cover if nobody has before.
 */
#include "platform/widgets/scratching/ScratchCard.h"

#include <utility>

#include "platform/graphics/Material.h"

namespace qv {
namespace {

// Canvas units to a cell of the record.
constexpr float kCellSize = 2;
// Dabs along a stroke lie this share of the brush apart.
constexpr float kDabSpacing = 0.12f;

}  // namespace

void ScratchCard::OnPointerDown(const PointerEvent& event) {
    pointer_ = event.position;
    Scratch(pointer_, pointer_);
}

void ScratchCard::OnDrag(const PointerEvent& event) {
    Scratch(std::exchange(pointer_, event.position), event.position);
}

void ScratchCard::FillWith(std::uint8_t value) {
    if (!surface) return;
    const glm::ivec2 cells(glm::max(surface->Size() / kCellSize, 1.f));
    scratched_ = {cells.x, cells.y, std::vector<std::uint8_t>(static_cast<std::size_t>(cells.x) * cells.y, value)};
    texture_ = Texture::FromPixels(cells.x, cells.y, Texture::Format::Alpha);
    Publish();
}

void ScratchCard::Scratch(Vec2 from, Vec2 to) {
    if (disabled || !surface || !brush) return;
    if (!scratched_) Cover();
    const Vec2 start = CellAt(from), end = CellAt(to);
    const Vec2 size = glm::max(brush.Size() * brushScale / kCellSize, 1.f);
    // A brush 20 cells wide dabs every 2.4 cells, so a stroke of 30 cells takes 13 steps. The
    // added 1 keeps the division by steps below from being by zero when both points are the same.
    const int steps = 1 + static_cast<int>(glm::distance(start, end) / (std::min(size.x, size.y) * kDabSpacing));
    for (int step = 0; step <= steps; ++step) Dab(glm::mix(start, end, static_cast<float>(step) / steps), size);
    Publish();
}

Vec2 ScratchCard::CellAt(Vec2 canvasPoint) const {
    const Rect rect = surface->LocalRect();
    const Vec2 local(surface->ToLocal({canvasPoint, 0}));
    // Heights on the canvas grow upwards while the rows run from the top, so y is measured down
    // from the upper edge.
    return Vec2(local.x - rect.min.x, rect.max.y - local.y) / kCellSize;
}

void ScratchCard::Dab(Vec2 centre, Vec2 size) {
    const Vec2 corner = centre - size / 2.f;
    const glm::ivec2 first(glm::max(corner, 0.f));
    // Cut to the grid; a dab wholly outside leaves the loops with nothing to do.
    const glm::ivec2 end(glm::min(glm::ceil(corner + size), scratched_.Size()));
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const int strength = brush.At((Vec2(x, y) + 0.5f - corner) / size);
            std::uint8_t& cell = scratched_.values[y * scratched_.width + x];
            // The stronger value wins and nothing is summed, so overlapping dabs keep a soft edge
            // soft: strength 100 gives 100 however often it is rubbed. Restoring with it lowers
            // the cell to at most 155.
            cell = mode == ScratchMode::Erase ? std::max<int>(cell, strength) : std::min<int>(cell, 255 - strength);
        }
    }
}

void ScratchCard::Publish() {
    texture_->Update(0, 0, scratched_.width, scratched_.height, scratched_.values.data());
    if (material) material->SetTexture("Scratched", texture_);
    onChanged();
}

}  // namespace qv
