/*
 * Gives the listed nodes the material at a theme's index, skipping a node that is null or has no
 * Drawable.
 */
#include "run/view/ThemeChangeMaterial.h"

#include "platform/graphics/Drawable.h"
#include "run/elements/Tile.h"

namespace qv {
namespace {

void Dress(Node* node, const ThemeChangeMaterial::Materials& materials, int index) {
    // For a node that can be dressed, an index outside its list of materials throws.
    if (auto* drawable = node ? node->Get<Drawable>() : nullptr) drawable->material = materials.at(index);
}

}  // namespace

void ThemeChangeMaterial::ChangeMaterial(int index, bool isSlider) {
    for (const auto& entry : goRoot) Dress(entry.goRoot, entry.allMaterial, index);
    for (const auto& entry : goRootList) {
        for (Node* member : entry.goNewRoot) Dress(member, entry.allNewMaterial, index);
    }
    if (const Tile* bar = isSlider ? node().Get<Tile>() : nullptr) {
        // Passing false ends the recursion here, one level below the bar.
        for (ThemeChangeMaterial* point : bar->holdPointMaterials) point->ChangeMaterial(index, false);
    }
}

}  // namespace qv
