/*
 * Draws small scenes into an offscreen window and compares single pixels with the colours they
 * should have. Square places a quad at depth 10, Draw renders the scene and reads the picture
 * back, and Shows looks up a point of that plane in it. The pixels stay as they were until the
 * next Draw, so a change to the scene needs another one before it is checked. Particles move with
 * RunSeconds, apart from drawing.
 */
#include <gtest/gtest.h>

#include "hosts/headless/OffscreenWindow.h"
#include "platform/core/Screen.h"
#include "platform/graphics/Bloom.h"
#include "platform/graphics/Environment.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/WorldText.h"
#include "platform/graphics/camera/Camera.h"
#include "platform/graphics/particles/ParticleSystem.h"
#include "platform/scene/Node.h"
#include "run/editor/Reflect.h"
#include "support/Frames.h"

namespace qv {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kBlack = Color::Black();

// A camera at the origin that sees about 6.5 by 11.5 units at the depth of 10, where the squares stand.
struct RendererTest : testing::Test {
    MeshRenderer& Square(Vec3 place, MaterialPtr material, float size = 2) {
        auto& square = AddMesh(world, "Square", Mesh::Quad(), std::move(material), place + Vec3(0, 0, 10));
        // The quad measures 1 by 1, so with the default size it covers 1 unit to each side of its
        // place.
        square.node().SetLocalScale(size);
        return square;
    }

    void Draw() {
        Renderer::Draw(size);
        pixels = Renderer::ReadPixels(size);
    }

    Vec3 At(float x, float y) const {
        // Points are projected at depth 10, in the plane of the squares. The way through the
        // canvas takes side bars into account.
        const glm::ivec2 pixel = Screen::ToPixel(camera.WorldToCanvas({x, y, 10}));
        // Four bytes a pixel, row by row; at() throws if the point lies outside the picture.
        const auto* rgb = &pixels.at((pixel.y * size.width + pixel.x) * 4);
        return Vec3(rgb[0], rgb[1], rgb[2]) / 255.0f;
    }

    testing::AssertionResult Shows(float x, float y, const Color& color) const {
        const Vec3 seen = At(x, y);
        // Leaves room for rounding, about 7 steps of 255 in a single channel.
        if (glm::distance(seen, Vec3(color.r, color.g, color.b)) < 0.03f) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it shows " << seen.r << ", " << seen.g << ", " << seen.b;
    }

    // Declared first, so the window exists before the nodes below are made and outlives the camera
    // reference and the pixels.
    OffscreenWindow window{{360, 480}};
    Viewport size{270, 480};
    Node& world = Node::Create("World");
    Camera& camera = world.AddChild("Camera").Add<Camera>();
    std::vector<std::uint8_t> pixels;
};

TEST_F(RendererTest, SurfacesHideAndBlendByDepthWhateverTheirOrderInTheTree) {
    // The nearest surface is first in the tree, yet it has to be blended after the red one behind
    // it to give pink.
    Square({1, 0, -0.1f}, Material::Unlit(Color::White(0.5f), Blend::Alpha));
    Square({0, 0, 0}, Material::Unlit(kRed));
    // The sky stands at the same depth as the red square but must still end up behind everything.
    Square({0, 0, 0}, Material::Sky(kBlue, kBlue, kBlue, kBlue));
    Square({-1, 0, 0.1f}, Material::Glow(kGreen));
    Square({0, 3, 0}, Material::Unlit(kRed)).node().SetOpacity(0.5f);
    // A negative scale reverses the winding of the quad, which must not make it vanish.
    Square({0, -3, 0}, Material::Unlit(kRed)).node().SetLocalScale({-2, 2, 2});
    Renderer::WarmUp();
    Draw();

    EXPECT_TRUE(Shows(-0.5f, 0, kRed));
    EXPECT_TRUE(Shows(0.5f, 0, {1, 0.5f, 0.5f}));
    // Glow adds its colour, so green over the blue sky gives cyan; where the red square is nearer,
    // the glow is hidden.
    EXPECT_TRUE(Shows(-1.5f, 0, {0, 1, 1}));
    EXPECT_TRUE(Shows(0, 3, {0.5f, 0, 0.5f}));
    EXPECT_TRUE(Shows(0, -3, kRed));
    EXPECT_TRUE(Shows(3, 5, kBlue));
}

TEST_F(RendererTest, OnlyActiveNodesOfTheCamerasLayersAreDrawn) {
    // Clears only the bit of layer 4, so the other layers are still drawn.
    camera.layerMask = ~(1u << 4);
    Square({0, 3, 0}, Material::Unlit(kRed)).node().SetActive(false);
    Square({0, 0, 0}, Material::Unlit(kRed)).node().layer = 4;
    // The centre is outside the view, which ends near 3.25, but the left edge at 2.9 is inside.
    Square({3.9f, 0, 0}, Material::Unlit(kGreen));
    Draw();

    EXPECT_TRUE(Shows(0, 3, kBlack));
    EXPECT_TRUE(Shows(0, 0, kBlack));
    EXPECT_TRUE(Shows(3.1f, 0, kGreen)) << "a mesh that is mostly out of view is not culled";
}

TEST_F(RendererTest, MaterialsOfOneShaderKeepTheirOwnProperties) {
    auto& air = world.Add<Environment>();
    // Points away from the camera, so the squares are lit from behind. With black ambient light,
    // only emission and fog give them colour.
    air.toLight = {0, 0, 1};
    air.ambient = kBlack;
    air.fog = kBlue;
    air.fogStart = 0;
    air.fogEnd = 20;
    Square({0, 3, -0.1f}, Material::Toon(kRed)).material->SetFloat("Emission", 1).SetFloat("Fog", 0);
    Square({0, 0, 0}, Material::Toon(kRed));
    // The fill runs from -4 to -2, and a value of 0.5 stops it at -3: the point at -3.5 is filled,
    // the one at -2.5 is not.
    Square({0, -3, 0}, Material::ToonFill(-4, -2, kRed)).material->SetFloat("_Lerp", 0.5f).SetFloat("Emission", 1);
    Draw();

    EXPECT_TRUE(Shows(0, 3, kRed));
    // Depth 10 is halfway into the fog, so half of its blue covers the unlit surface. The square
    // above keeps its full red because its own material turns the fog off.
    EXPECT_TRUE(Shows(0, 0, {0, 0, 0.5f}));
    EXPECT_TRUE(Shows(0, -3.5f, {0.5f, 0, 0.5f}));
    EXPECT_LT(At(0, -2.5f).r, 0.3f);
}

TEST_F(RendererTest, BloomSurroundsWhatGlowsAndOnlyWhileItIsActive) {
    Square({0, 3, 0}, Material::Glow(kGreen));
    Square({0, -3, 0}, Material::Unlit());
    Node& volume = world.AddChild("Volume").Add<Bloom>().node();
    Draw();
    // The square ends at x = 1, so green at 1.15 can only come from the bloom.
    EXPECT_GT(At(1.15f, 3).g, 0.15f);
    EXPECT_TRUE(Shows(1.15f, -3, kBlack));

    volume.SetActive(false);
    Draw();
    EXPECT_TRUE(Shows(1.15f, 3, kBlack));
}

TEST_F(RendererTest, SlantedEdgesAreSmoothed) {
    Square({0, 0, 0}, Material::Unlit(), 4).node().SetLocalEuler({0, 0, 25});
    Draw();
    // White on black has in-between values only along smoothed edges. Each such pixel counts once
    // for red, green and blue, hence the division by 3.
    EXPECT_GT(std::ranges::count_if(pixels, [](int value) { return value > 30 && value < 225; }) / 3, 400);
}

TEST_F(RendererTest, ATargetTextureIsUprightAndClearAroundItsModel) {
    auto& studio = world.AddChild("Studio").Add<Camera>();
    studio.target = RenderTexture::Make(64, 64);
    studio.layerMask = 1u << 1;
    // The main camera sees layer 0 only, so the red square on layer 1 can reach the screen only
    // through the texture.
    camera.layerMask = 1;
    camera.clearColor = kBlue;
    // Covers x and y from 1 to 5, the upper right of the studio's view. A texture that is upside
    // down or mirrored would show red in another corner.
    Square({3, 3, 0}, Material::Unlit(kRed), 4).node().layer = 1;
    Square({0, 0, 0}, Material::Unlit({}, Blend::Alpha, studio.target), 4);
    Draw();

    EXPECT_TRUE(Shows(1, 1, kRed));
    // The studio's background is transparent, so the main camera's blue shows through around the
    // model.
    EXPECT_TRUE(Shows(1, -1, kBlue));
    EXPECT_TRUE(Shows(-1, 1, kBlue));
}

TEST_F(RendererTest, AMirrorShowsWhatStandsAboveItAndHidesWhatLiesBelow) {
    Square({1, 0, 0}, Material::Unlit(kRed), 1);
    Square({-1, -3, 0}, Material::Unlit(kGreen), 1);
    // The water lies at y = -1. The red square stands 1 above it, so its reflection appears 1
    // below, at -2.
    Node& pond = world.AddChild("Pond").SetPosition({0, -1, 0});
    Node& water = AddMesh(pond, "Water", Mesh::Quad(), Material::Make("mirror")).node();
    water.SetLocalEuler({90, 0, 0}).SetLocalScale(40).layer = Reflect::kWaterLayer;
    water.Get<MeshRenderer>()->material->SetColor("Color", kBlue);
    water.Add<Reflect>().m_panel = pond;
    Draw();
    RunFrames(2);
    Draw();

    EXPECT_TRUE(Shows(1, 0, kRed));
    EXPECT_TRUE(Shows(1, -2, kRed));
    EXPECT_TRUE(Shows(-1, -2, kBlue));
    // The green square stands here, but the line of sight meets the water first.
    EXPECT_TRUE(Shows(-1, -3, kBlue));
}

TEST_F(RendererTest, TallWindowsKeepTheViewsWidthAndWideOnesGetSideBars) {
    Square({2.5f, 0, 0}, Material::Unlit(kRed), 0.5f);
    camera.clearColor = kBlue;
    const Vec2 onCanvas = camera.WorldToCanvas({2.5f, 1, 10});
    // The first shape is narrower than the canvas and the second wider, and both must show the
    // same point at the same place on it.
    for (Viewport shape : {Viewport{200, 480}, Viewport{360, 480}}) {
        size = shape;
        Draw();
        EXPECT_TRUE(Shows(2.5f, 0, kRed));
        EXPECT_LT(glm::distance(camera.WorldToCanvas({2.5f, 1, 10}), onCanvas), 0.1f);
    }
    // The last shape is still set: the view ends near 3.25, so 3.1 shows the clear colour, while
    // 3.5 lies in a side bar that the clear colour must not reach.
    EXPECT_TRUE(Shows(3.1f, 0, kBlue));
    EXPECT_LT(At(3.5f, 0).b, 0.3f);
}

TEST_F(RendererTest, ParticlesFlyByTheClockWhetherOrNotTheyWereWatched) {
    Node& emitter = world.AddChild("Sparks").SetLocalPosition({0, 0, 10});
    auto& sparks = emitter.Add<ParticleSystem>().Configure({.burst = 1,
                                                            .playOnEnable = false,
                                                            .worldSpace = true,
                                                            .shape = EmitterShape::Cone,
                                                            .spread = 0,
                                                            .speed = 6,
                                                            .size = 1,
                                                            .gravity = {8, 0, 0},
                                                            .colorOverLife = {kRed},
                                                            .sprite = ParticleSprite::Dot});
    EXPECT_FALSE(sparks.IsPlaying());
    sparks.Play();
    // Nothing is drawn during the flight, so the particle has to get its place from the clock
    // alone.
    RunSeconds(0.5);
    emitter.SetLocalPosition({-2, 0, 10});
    Draw();
    // After 0.5 seconds it has risen 6 * 0.5 = 3 and been pulled sideways by 8 * 0.25 / 2 = 1. In
    // world space, moving the emitter afterwards does not take it along.
    EXPECT_TRUE(Shows(1, 3, kRed));

    RunSeconds(0.6);
    EXPECT_FALSE(sparks.IsPlaying());
    Draw();
    // 1.1 seconds after the burst its only particle has died, and with it the playing state.
    EXPECT_TRUE(Shows(1, 3, kBlack));
}

TEST_F(RendererTest, AStoppedStreamLetsItsParticlesLiveOut) {
    auto& dust = world.AddChild("Dust").SetLocalPosition({0, 0, 10}).Add<ParticleSystem>();
    dust.Configure({.rate = 50, .loop = true, .size = 1, .colorOverLife = {kRed}, .sprite = ParticleSprite::Dot});
    // Long enough for 1500 particles, so the stream has to keep going after its early ones have
    // died.
    RunSeconds(30);
    dust.Stop();
    RunSeconds(0.5);
    Draw();
    // Stop ends only the emission: the particles already there are still visible after 0.5 seconds
    // and gone after 1.1.
    EXPECT_TRUE(Shows(0, 0, kRed));

    RunSeconds(0.6);
    Draw();
    EXPECT_TRUE(Shows(0, 0, kBlack));
}

TEST_F(RendererTest, WorldTextHasItsColourInsideItsOutline) {
    auto& label = world.AddChild("Label").SetLocalPosition({0, 0, 10}).Add<WorldText>();
    // A single upright stroke, so the middle of the label lies inside the letter and the outline
    // follows to its side.
    label.text = "I";
    label.size = 5;
    label.color = kRed;
    label.outlineColor = kGreen;
    Draw();

    EXPECT_TRUE(Shows(0, 0, kRed));
    EXPECT_TRUE(Shows(0.65f, 0, kGreen));
    EXPECT_TRUE(Shows(2, 0, kBlack));
}

}  // namespace
}  // namespace qv
