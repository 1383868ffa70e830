/*
 * Checks the level editor's helpers: event placement along a song, a curve line, percentage
 * markers, a shader test and a mirror camera. Most tests build a node with the component, give it
 * its inputs and either call it directly or run a few frames, then compare the numbers it leaves
 * in its data, nodes or materials.
 */
#include <gmock/gmock.h>

#include "platform/core/Input.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/WorldText.h"
#include "platform/graphics/camera/Camera.h"
#include "run/editor/BezierEditor.h"
#include "run/editor/EditorRhythmLine.h"
#include "run/editor/PercentageLine.h"
#include "run/editor/Reflect.h"
#include "run/editor/TestThree.h"
#include "support/Frames.h"

namespace qv {
namespace {

using testing::ElementsAre;

Node& NodeAt(Vec3 position) { return Node::Create("Point").SetPosition(position); }

std::vector<float> Depths(const EditorRhythmLine& line) {
    std::vector<float> depths;
    for (const EditorEventData& event : line.editorEventDatas) depths.push_back(event.posZ);
    return depths;
}

TEST(EditorRhythmLineTest, PlacesEventsAtEachViewsSpeed) {
    auto& line = Node::Create("Line").Add<EditorRhythmLine>();
    // At 100 samples a second the events lie 1 or 2 seconds apart. Each pair of 80s gets a portal
    // halfway between them, where the speed changes from 10 to 5 or back.
    const std::vector<SongEvent> events = {{50, 1},  {150, 1},  {350, 80}, {450, 80},
                                           {550, 1}, {650, 80}, {850, 80}, {950, 1}};
    line.Load({.sampleRate = 100, .tracks = {events}}, 10, 5, 1);

    // From 40 at 3.5 seconds, half a second at speed 10 leads to the portal at 45, and half a
    // second at 5 to 47.5. The second portal, at 62.5, restores speed 10.
    EXPECT_THAT(Depths(line), ElementsAre(10, 20, 40, 45, 47.5f, 52.5f, 57.5f, 62.5f, 72.5f, 82.5f));
    EXPECT_EQ(line.editorEventDatas[3].name, "Portal");
    EXPECT_EQ(line.editorEventDatas[3].cameraType, 2);
    EXPECT_EQ(line.editorEventDatas[7].GetIntValue, 82);
    EXPECT_EQ(line.editorEventDatas[7].cameraType, 3);
}

TEST(EditorRhythmLineTest, AnEndTakesTheDepthThatFollowedItsHold) {
    auto& line = Node::Create("Line").Add<EditorRhythmLine>();
    line.editorEventDatas = {{1, 0, "A"}, {1, 10, "Hold"}, {1, 14, "B"}, {1, 20, "End"}, {1, 30, "C"}};
    line.AAA();
    // "B" follows the hold at 14, so the end moves from 20 to 14; the other events keep their
    // depths.
    EXPECT_THAT(Depths(line), ElementsAre(0, 10, 14, 14, 30));
}

TEST(BezierEditorTest, ItsLineFollowsTheControlPoints) {
    Node& root = Node::Create("Curve");
    auto& line = root.Add<LineRenderer>();
    auto& editor = root.Add<BezierEditor>();
    editor.controlPoint = {NodeAt({0, 0, 0}), NodeAt({0, 8, 0}), NodeAt({8, 8, 0}), NodeAt({8, 0, 0})};
    editor._segmentNum = 4;
    RunFrames(2);
    // Four segments give the points at 1/4, 1/2 and 3/4 of the curve, without its ends. At 1/4, y
    // is 8 * 3 * 0.25 * 0.75 = 4.5.
    EXPECT_THAT(line.points, ElementsAre(Vec3(1.25f, 4.5f, 0), Vec3(4, 6, 0), Vec3(6.75f, 4.5f, 0)));
}

TEST(PercentageLineTest, ReplacesItsMarkers) {
    auto& ruler = Node::Create("Ruler").Add<PercentageLine>();
    ruler.goStart = NodeAt({0, 0, 10});
    ruler.goEnd = NodeAt({0, 0, 210});
    ruler.goParent = NodeAt({3, 0, 3});
    ruler.goItem = [](Node& root) { root.Add<PercentageLineText>().labelText = root.Add<WorldText>(); };
    // 100 / 5 gives 20 markers and 100 / 30 gives 3, at 30, 60 and 90. Zero must give none, and
    // must also clear the 20 from the step before.
    const std::pair<int, std::size_t> cases[] = {{5, 20}, {0, 0}, {30, 3}};
    for (const auto& [percentage, markers] : cases) {
        ruler.percentage = percentage;
        ruler.Click();
        // Lets the old markers go before the new ones are counted.
        RunFrames(1);
        ASSERT_EQ(ruler.goParent->Children().size(), markers);
    }
    const Node& last = *ruler.goParent->Children().back();
    EXPECT_EQ(last.Get<WorldText>()->text, "90");
    EXPECT_NEAR(last.Position().z, 180, 1e-3);
}

TEST(TestThreeTest, EachPressSweepsAFreeChannel) {
    // The chained assignment gives the component and the test the same material.
    const MaterialPtr material = Node::Create("Test").Add<TestThree>().goRenderer = Material::Unlit();
    Input::SetKeyboardEnabled(true);
    for (int press = 0; press < 2; ++press) {
        Input::PushKey(Input::Key::Space, true);
        RunSeconds(0.2);
        Input::PushKey(Input::Key::Space, false);
        RunSeconds(0.2);
    }
    // A channel rises by 1 a second. The first press was 0.8 seconds ago and the second 0.4, each
    // on its own channel.
    EXPECT_NEAR(material->GetFloat("C1"), 0.8f, 0.05f);
    EXPECT_NEAR(material->GetFloat("C2"), 0.4f, 0.05f);
    RunSeconds(0.4);
    // After 1.2 seconds the first sweep is over and back at 0, while the second is still at 0.8
    // and keeps `Eat` at 1.
    EXPECT_EQ(material->GetFloat("C1"), 0);
    EXPECT_EQ(material->GetInt("Eat"), 1);
    RunSeconds(0.4);
    EXPECT_EQ(material->GetInt("Eat"), 0);
}

TEST(ReflectTest, ItsCameraSeesTheMirrorImageAndNothingBehindTheMirror) {
    auto& eye = NodeAt({0, 5, -10}).Add<Camera>();
    Node& pond = NodeAt({0, 1, 0});
    const MaterialPtr water = ShowMesh(pond, Mesh::Quad(), Material::Unlit()).material;
    auto& mirror = pond.Add<Reflect>();
    mirror.m_panel = pond;
    RunFrames(2);
    mirror.OnBeforeDraw(eye);

    const auto seenBy = [](const Camera& camera, Vec3 point) {
        // Dividing by w gives the position on the screen; a z below -1 lies in front of the near
        // plane and is not drawn.
        const Vec4 clip = camera.Projection() * camera.View() * Vec4(point, 1);
        return Vec3(clip) / clip.w;
    };
    const Vec3 above = seenBy(*mirror.m_refCamera, {1, 3, 5});
    // Mirrored in the plane y = 1, a point at height 3 lies at -1, so the mirror camera must see
    // the one where the eye sees the other. Only x and y are compared, since the two cameras need
    // not agree in depth.
    EXPECT_LT(glm::distance(Vec2(above), Vec2(seenBy(eye, {1, -1, 5}))), 1e-4);
    EXPECT_GT(above.z, -1);
    // Height 0.5 is below the mirror, so the near plane has to cut it off.
    EXPECT_LT(seenBy(*mirror.m_refCamera, {1, 0.5f, 5}).z, -1);
    EXPECT_EQ(water->GetTexture("_ReflectTex"), mirror.m_refCamera->target);
    // The mirror's own camera must not take over as the main one.
    EXPECT_EQ(Camera::Main(), &eye);
}

}  // namespace
}  // namespace qv
