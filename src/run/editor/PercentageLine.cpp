/*
 * Each click clears the markers under the parent and lays numbered ones, spaced by percent of the
 * distance from the start node to the end node.
 */
#include "run/editor/PercentageLine.h"

#include "platform/graphics/WorldText.h"

namespace qv {

void PercentageLineText::Init(int percent) { labelText->text = std::to_string(percent); }

void PercentageLine::Click() {
    for (PercentageLineText* marker : goParent->GetAllInTree<PercentageLineText>(true)) marker->node().Destroy();
    const float length = goEnd->Position().z - goStart->Position().z;
    // A step of 30 gives 3 markers, the last at 90; zero gives none instead of dividing by it.
    const int count = percentage == 0 ? 0 : 100 / percentage;
    for (int i = 1; i <= count; ++i) {
        auto& marker = Instantiate<PercentageLineText>(goItem, goParent);
        marker.node().SetPosition({0, 0, static_cast<float>(i * percentage) / 100 * length});
        marker.node().SetActive(true);
        marker.Init(i * percentage);
    }
}

}  // namespace qv
