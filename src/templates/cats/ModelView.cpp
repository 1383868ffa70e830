#include "templates/cats/ModelView.h"

#include "platform/graphics/camera/Camera.h"
#include "shell/state/GameCacheData.h"
#include "templates/cats/CatModel.h"
#include "templates/kit/Kit.h"

namespace qv {
namespace {

// Far behind the start of the track, each out of the others' sight.
Vec3 NextStagePlace() {
    constexpr int kPlaces = 16;
    static int stages = 0;
    return {20.f * (stages++ % kPlaces), 0, -600};
}

// Ties a stage's life to its picture's. The stage is not the picture's child, or it would slide and spring with it.
class StageLink : public Component {
public:
    Ref<Node> studio;

    void OnEnable() override { studio->SetActive(true); }
    void OnDisable() override {
        if (studio) studio->SetActive(false);
    }
    void OnDestroy() override {
        if (studio) studio->Destroy();
    }
};

class CheeringCat : public Component {
public:
    void OnEnable() override {
        const RoleAssets* role = GameCacheData::Instance->GetSelectedRoleAssets();
        node().DestroyChildren();
        Instantiate([role](Node& root) { AddCatModel(root, role ? role->Name : "").Play("End"); }, &node());
    }
};

}  // namespace

Node& AddModelView(Node& parent, std::string name, Vec2 at, float size) {
    Node& studio = Node::Create("Studio").SetLocalPosition(NextStagePlace());
    studio.layer = kModelViewLayer;
    studio.SetActive(false);

    Node& eye = studio.AddChild("Camera").SetLocalPosition({0, 1.1f, -5});
    eye.LookAt(studio.Position());
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = 23;
    camera.nearPlane = 2;
    camera.farPlane = 10;
    camera.layerMask = 1u << kModelViewLayer;
    // A little finer than the smallest window shows it.
    const int pixels = static_cast<int>(size * 0.6f);
    camera.target = RenderTexture::Make(pixels, pixels);

    Image& picture = kit::Picture(parent, std::move(name), "", at, Vec2(size));
    picture.sprite = Sprite(camera.target);
    picture.node().Add<StageLink>().studio = studio;
    return studio.AddChild("Stage");
}

Node& AddCheeringCat(Node& parent, std::string name, Vec2 at, float size) {
    Node& stage = AddModelView(parent, std::move(name), at, size);
    stage.AddChild("Player").SetLocalPosition({0, -0.88f, 0}).SetLocalScale(0.92f).Add<CheeringCat>();
    return *parent.Children().back();
}

}  // namespace qv
