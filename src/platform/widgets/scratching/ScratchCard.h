#pragma once

#include <memory>

#include "platform/core/Callback.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Pointer.h"
#include "platform/widgets/scratching/AlphaMap.h"

namespace qv {

class Material;
class Texture;

// Lets the pointer rub a picture away. It sits on the picture's node or above it. What is gone is kept in ordinary
// memory, so it can be measured with no drawing context, and reaches the picture's shader as the texture "Scratched".
class ScratchCard : public Component, public PointerHandler, public DragHandler {
public:
    enum class ScratchMode { Erase, Restore };

    Ref<Node> surface;
    std::shared_ptr<Material> material;  // The picture's.
    AlphaMap brush;                      // A canvas unit to a pixel, times the scale.
    Vec2 brushScale{1, 1};
    ScratchMode mode = ScratchMode::Erase;
    bool disabled = false;
    Event<> onChanged;

    // Makes the picture whole again, or takes all of it away.
    void Cover() { FillWith(0); }
    void Uncover() { FillWith(255); }
    // One stroke between two points of the canvas.
    void Scratch(Vec2 from, Vec2 to);
    // 255 where the picture is gone. Empty until the first change.
    const AlphaMap& Scratched() const { return scratched_; }

    bool IsInteractable() const override { return !disabled; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void FillWith(std::uint8_t value);
    Vec2 CellAt(Vec2 canvasPoint) const;
    void Dab(Vec2 centre, Vec2 size);
    void Publish();

    AlphaMap scratched_;
    std::shared_ptr<Texture> texture_;
    Vec2 pointer_{0};
};

}  // namespace qv
