/*
 * Hands a mesh to the draw list with its node's world matrix, and offers two helpers that attach
 * such a renderer to a node or to a new child.
 */
#include "platform/graphics/MeshRenderer.h"

#include "platform/graphics/render/DrawList.h"
#include "platform/scene/Node.h"

namespace qv {

void MeshRenderer::Submit(DrawList& list) {
    // The helpers add the renderer before they fill it in, so a missing mesh or material must
    // simply draw nothing.
    if (mesh && material) list.Add(*mesh, *material, node().WorldMatrix(), tint);
}

MeshRenderer& ShowMesh(Node& node, MeshPtr mesh, MaterialPtr material) {
    auto& renderer = node.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.material = std::move(material);
    return renderer;
}

MeshRenderer& AddMesh(Node& parent, std::string name, MeshPtr mesh, MaterialPtr material, const Vec3& position) {
    return ShowMesh(parent.AddChild(std::move(name)).SetLocalPosition(position), std::move(mesh), std::move(material));
}

}  // namespace qv
