#include "templates/scenes/Scenery.h"

#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/WorldText.h"
#include "platform/graphics/camera/VirtualCamera.h"
#include "platform/graphics/mesh/MeshBuilder.h"
#include "run/view/CameraUtility.h"
#include "run/view/New3DUi.h"
#include "run/view/ThemeController.h"
#include "templates/kit/Style.h"

namespace qv {

void AddScenery(ThemeController& themes, AudioSource&, int) {
    Node& rig = themes.node();
    AddMesh(rig, "Sky", Mesh::Quad(), Material::Sky(kit::kInk, kit::kViolet, kit::kPink, kit::kInk));
    MeshBuilder ring;
    ring.Torus(4, 0.1f);
    themes.all3DPortal = {AddMesh(rig, "Ring", ring.Build(), Material::Glow(kit::kPink), {0, 4, 48}).node()};
    themes.all2DPortal = {rig.AddChild("Frame")};

    themes.new3DUi = rig.AddChild("Texts").Add<New3DUi>();
    const auto addText = [&](const char* name, float height) -> WorldText& {
        return themes.new3DUi->node().AddChild(name).SetLocalPosition({0, height, 14}).Add<WorldText>();
    };
    themes.new3DUi->musicName = addText("musicName", 5);
    themes.new3DUi->musicDifficulty = addText("musicDifficulty", 4);
    themes.new3DUi->invincibleTime = addText("invincibleTime", 3);
}

void PoseCameras(CameraUtility& cameras) {
    cameras.c3D->node().SetLocalPosition({0, 4.4f, -7}).SetLocalEuler({18, 0, 0});
    cameras.cTrans->node().SetLocalPosition({0, 3, -6}).SetLocalEuler({10, 0, 0});
    cameras.c2D->node().SetLocalPosition({0, 11, 3}).SetLocalEuler({90, 0, 0});
    cameras.cEnd->node().SetLocalPosition({0, 3, 6}).SetLocalEuler({8, 0, 0});
}

}  // namespace qv
