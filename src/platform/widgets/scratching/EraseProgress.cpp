/*
 * Adds up the card's record again after each change, and raises onCompleted once the share is
 * large enough.
 */
#include "platform/widgets/scratching/EraseProgress.h"

#include "platform/widgets/scratching/ScratchCard.h"

namespace qv {

void EraseProgress::OnCreate() {
    card->onChanged.Add(this, [this] { Measure(); });
}

float EraseProgress::Share() const {
    const AlphaMap& scratched = card->Scratched();
    double gone = 0, whole = 0;
    for (int y = 0; y < scratched.height; ++y) {
        for (int x = 0; x < scratched.width; ++x) {
            // Sampled at the cell's centre, so the shape may have another resolution than the
            // record. A cut-off of 0.5 lets 128 count but not 127.
            if (shape && shape.At((Vec2(x, y) + 0.5f) / scratched.Size()) < cutOff * 255) continue;
            gone += scratched.values[y * scratched.width + x];
            whole += 255;
        }
    }
    return whole > 0 ? static_cast<float>(gone / whole) : 0;
}

void EraseProgress::Measure() {
    const float share = Share();
    onProgress(share);
    if (isCompleted || share < completeAt) return;
    // Set before the event, so a listener that changes the card does not complete it twice.
    isCompleted = true;
    onCompleted();
}

}  // namespace qv
