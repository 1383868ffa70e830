/*
 * Checks how CameraBrain glides from one virtual camera to another, and how Camera picks the main
 * camera and builds an oblique projection. The fixture hangs two views on a rig and puts the
 * camera and its brain on a separate eye. SwitchTo only changes which view is active; the eye
 * follows in the frames that a test runs afterwards.
 */
#include <gtest/gtest.h>

#include "platform/graphics/camera/CameraBrain.h"
#include "platform/scene/Node.h"
#include "support/Frames.h"

namespace qv {
namespace {

struct CameraBrainTest : testing::Test {
    CameraBrainTest() {
        side.Add<VirtualCamera>().fieldOfView = 40;
        // Only the chase view is active in the first frame, so the brain starts there, with no
        // glide under way.
        side.SetActive(false);
        chase.Add<VirtualCamera>();
        RunFrames(1);
    }

    void SwitchTo(Node& view, float seconds) {
        brain.defaultBlendTime = seconds;
        for (Node* node : {&chase, &side}) node->SetActive(node == &view);
    }

    // Members are initialised in this order, so the rig has to come before its two children and
    // the eye before its components.
    Node& rig = Node::Create("Rig");
    Node& chase = rig.AddChild("Chase");
    Node& side = rig.AddChild("Side").SetLocalPosition({10, 0, 0}).SetLocalEuler({0, -90, 0});
    Node& eye = Node::Create("Eye");
    Camera& camera = eye.Add<Camera>();
    CameraBrain& brain = eye.Add<CameraBrain>();
};

TEST_F(CameraBrainTest, AGlideTravelsWithTheRigAndEndsOnTheNewView) {
    SwitchTo(side, 1);
    for (int i = 1; i <= 30; ++i) {
        rig.SetLocalPosition({0, 0, i});
        RunFrames(1);
    }
    // After 30 frames, half of the glide, the eye is halfway across at x = 5 but has gone all the
    // way to z = 30 with the rig. The glide must therefore blend the views where they are now, not
    // where it began.
    EXPECT_LT(glm::distance(eye.Position(), Vec3(5, 0, 30)), 0.01f);
    // Halfway between the side view's 40 and 60 for the chase view.
    EXPECT_NEAR(camera.fieldOfView, 50, 0.1f);

    RunSeconds(0.6);
    EXPECT_FALSE(brain.IsBlending());
    EXPECT_LT(glm::distance(eye.Forward(), side.Forward()), 1e-4f);
}

TEST_F(CameraBrainTest, AGlideCanBeHeldTurnedBackAndCutShort) {
    SwitchTo(side, 1);
    RunSeconds(0.5);
    brain.paused = true;
    RunSeconds(1);
    EXPECT_NEAR(eye.Position().x, 5, 0.01f);

    brain.paused = false;
    SwitchTo(chase, 1);
    RunFrames(1);
    // Turning back begins from where the eye is, so one frame later it is still near 5 and has not
    // jumped to the side view at 10.
    EXPECT_NEAR(eye.Position().x, 5, 0.05f);

    // A blend time of zero is a cut, complete within a single frame.
    SwitchTo(side, 0);
    RunFrames(1);
    EXPECT_FLOAT_EQ(eye.Position().x, 10);
}

TEST(Camera, TheMainOneIsTheLatestWithoutATarget) {
    auto& first = Node::Create("First").Add<Camera>();
    auto& second = Node::Create("Second").Add<Camera>();
    // Made last, but it draws into a texture and so must not become the main camera.
    Node::Create("Studio").Add<Camera>().target = RenderTexture::Make(8, 8);
    EXPECT_EQ(Camera::Main(), &second);

    second.node().Destroy();
    RunFrames(1);
    EXPECT_EQ(Camera::Main(), &first);
}

TEST(Camera, AnObliqueProjectionClipsAtItsPlane) {
    // The plane is y = 1, and what lies above it is kept.
    const Mat4 projection = Node::Create("Eye").Add<Camera>().ObliqueProjection({0, 1, 0, -1});
    const auto depth = [&](float y) {
        const Vec4 clip = projection * Vec4(0, y, -10, 1);
        return clip.z / clip.w;
    };
    // Depth -1 is the near limit in OpenGL: a point on the plane lands on it, one just below falls
    // outside, and one above stays within the range.
    EXPECT_NEAR(depth(1), -1, 1e-4f);
    EXPECT_LT(depth(0.9f), -1);
    EXPECT_LT(std::abs(depth(2)), 1);
}

}  // namespace
}  // namespace qv
