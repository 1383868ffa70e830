#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Node.h"

namespace qv {

class Material;

// Gives nodes the material of a theme, for a model that is not built once for each.
class ThemeChangeMaterial : public Component {
public:
    using Materials = std::vector<std::shared_ptr<Material>>;

    struct ThemeChangeMaterialData {
        Ref<Node> goRoot;
        Materials allMaterial;
    };
    struct NewThemeChangeMaterialData {
        std::vector<Ref<Node>> goNewRoot;
        Materials allNewMaterial;
    };

    std::vector<ThemeChangeMaterialData> goRoot;
    std::vector<NewThemeChangeMaterialData> goRootList;

    // A slider (a hold bar) passes the change on to its points.
    void ChangeMaterial(int index, bool isSlider);
};

}  // namespace qv
