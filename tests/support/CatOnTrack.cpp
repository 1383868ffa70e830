/*
 * Looks through the whole world for renderers that use a known cat's body mesh, and joins the
 * names of those found.
 */
#include "support/CatOnTrack.h"

#include "platform/graphics/MeshRenderer.h"
#include "platform/scene/Scenes.h"
#include "templates/cats/CatMeshes.h"
#include "templates/cats/ModelView.h"

namespace qv {

std::string CatOnTrack() {
    std::string names;
    for (const CatLook& look : kCatLooks) {
        const auto meshes = CatMeshes::Of(look);
        for (const MeshRenderer* part : Scenes::World().GetAllInTree<MeshRenderer>()) {
            // Bodies on `kModelViewLayer` are left out.
            if (part->mesh == meshes->body && part->node().layer != kModelViewLayer) names += look.name;
        }
    }
    return names;
}

}  // namespace qv
