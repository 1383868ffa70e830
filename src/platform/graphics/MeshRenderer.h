#pragma once

#include "platform/graphics/Drawable.h"
#include "platform/graphics/mesh/Mesh.h"

namespace qv {

// Shows a mesh at its node.
class MeshRenderer : public Drawable {
public:
    MeshPtr mesh;
    // Multiplies the material's colour for this renderer alone.
    Color tint{1, 1, 1, 1};

    void Submit(DrawList& list) override;
};

MeshRenderer& ShowMesh(Node& node, MeshPtr mesh, MaterialPtr material);
// Makes a child that shows the mesh.
MeshRenderer& AddMesh(Node& parent, std::string name, MeshPtr mesh, MaterialPtr material,
                      const Vec3& position = Vec3(0));

}  // namespace qv
