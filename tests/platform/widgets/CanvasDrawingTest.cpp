/*
 * Draws widgets on a canvas and compares the colours at chosen points. The fixture supplies the
 * canvas, the drawing and the pixels, with the origin in the middle and y pointing up. A blue
 * ground fills the canvas, so blue at a point means that nothing else was drawn there. Points sit
 * just inside and just outside an expected edge, so moving or resizing a box means working them
 * out again.
 */
#include "platform/graphics/Texture.h"
#include "platform/widgets/CanvasParticles.h"
#include "platform/widgets/Clip.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "support/DrawnCanvasFixture.h"

namespace qv {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

struct CanvasDrawingTest : DrawnCanvasFixture {
    Image& ground = canvas.AddChild("ground").Stretch().Add<Image>(kBlue);
};

TEST_F(CanvasDrawingTest, ImagesBlendClipAndFill) {
    Box(canvas, {-300, 600}, {200, 200}).SetOpacity(0.5f).Add<Image>(kRed);
    Box(canvas, {300, 600}, {200, 200}).Add<Image>(kRed).additive = true;
    // The child is larger than its clipped parent, so green may show only from 100 to 300 on both
    // axes.
    Box(Box(canvas, {200, 200}, {200, 200}).Add<Clip>().node(), {}, {600, 600}).Add<Image>(kGreen);
    auto& bar = Box(canvas, {0, -200}, {400, 100}).Add<Image>(kRed);
    auto& dial = Box(canvas, {0, -600}, {400, 400}).Add<Image>(kRed);
    bar.fill = Image::Fill::FromLeft;
    dial.fill = Image::Fill::Clockwise;
    bar.fillAmount = dial.fillAmount = 0.3f;
    Renderer::WarmUp();
    Draw();

    // Half-opaque red over blue gives (0.5, 0, 0.5), and added red gives (1, 0, 1). The bar starts
    // at -200 and 30% of 400 is 120, so it ends at -80, between -85 and -75. The dial turns 108
    // degrees from the top: the point (150, -630) lies at about 101 degrees and is red, and (150,
    // -700) at about 124 and is not.
    const std::pair<Vec2, Color> expected[] = {{{-300, 600}, {0.5f, 0, 0.5f}},
                                               {{300, 600}, {1, 0, 1}},
                                               {{295, 295}, kGreen},
                                               {{305, 200}, kBlue},
                                               {{200, 95}, kBlue},
                                               {{-85, -200}, kRed},
                                               {{-75, -200}, kBlue},
                                               {{190, -410}, kRed},
                                               {{150, -630}, kRed},
                                               {{150, -700}, kBlue},
                                               {{-50, -500}, kBlue},
                                               {{2, 2}, kBlue}};
    for (const auto& [point, color] : expected) EXPECT_TRUE(Shows(point, color)) << point.x << ", " << point.y;
}

// Shapes of one brush are drawn together, but never past a shape of another brush that they cover or lie under.
TEST_F(CanvasDrawingTest, ShapesKeepTheirOrderWhereTheyOverlap) {
    // A white texture gives the green shapes another brush than the plain red ones, though the
    // colours would look the same without it.
    const Sprite white(Texture::FromPixels(2, 2, Texture::Format::Rgba, std::vector<std::uint8_t>(16, 255)));
    // The red box lies over the first green one and under the second. Drawing both greens in one
    // go would put one of them on the wrong side of the red.
    Box(canvas, {-200, 0}, {300, 300}).Add<Image>(white, kGreen);
    Box(canvas, {-100, 0}, {300, 300}).Add<Image>(kRed);
    Box(canvas, {0, 0}, {300, 300}).Add<Image>(white, kGreen);
    Box(canvas, {300, 600}, {200, 200}).Add<Image>(kRed);
    Box(canvas, {300, 560}, {200, 200}).Add<Image>(white, kGreen);
    Draw();
    const std::pair<Vec2, Color> expected[] = {
        {{-320, 0}, kGreen}, {{-200, 0}, kRed}, {{20, 0}, kGreen}, {{300, 680}, kRed}, {{300, 600}, kGreen}};
    for (const auto& [point, color] : expected) EXPECT_TRUE(Shows(point, color)) << point.x << ", " << point.y;
}

TEST_F(CanvasDrawingTest, ASlicedSpriteIsUprightAndKeepsItsEdges) {
    // Red in its top third, and green below.
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < 30 * 30; ++i)
        rgba.insert(rgba.end(), {std::uint8_t(i < 300 ? 255 : 0), std::uint8_t(i < 300 ? 0 : 255), 0, 255});
    auto& image =
        Box(canvas, {}, {600, 600}).Add<Image>(Sprite(Texture::FromPixels(30, 30, Texture::Format::Rgba, rgba)));
    image.border = Vec4(12);
    // The border is 12 pixels at 4 units each, or 48 units, and the 10 red rows inside it take 40.
    // Red therefore runs from 300 down to 260, between the two points checked. Plain stretching
    // would carry it down to 100.
    image.borderScale = 4;
    Draw();
    EXPECT_TRUE(Shows({0, 270}, kRed));
    EXPECT_TRUE(Shows({0, 250}, kGreen));
}

TEST_F(CanvasDrawingTest, APlainMiddleLooksLikeThePictureThatItStandsFor) {
    // The uneven position, odd size and slight turn keep the edges off the pixel grid, where a
    // difference between the two ways of drawing would show.
    auto& card = Box(canvas, {13, 7}, {701, 333}).Add<Image>(Sprite::Load("Art/kit/round.png"), Color::White(0.6f));
    card.border = Vec4(66);
    card.gradient = {kRed, kGreen};
    card.node().SetLocalEuler({0, 0, 9});
    Draw();
    // Copied because the next Draw overwrites the pixels.
    const std::vector<std::uint8_t> picture = pixels;
    card.middle = Image::Middle::White;
    Draw();
    // Small differences from rounding and filtering are allowed, up to 23 of 255 in each channel.
    EXPECT_TRUE(std::ranges::equal(picture, pixels, [](int a, int b) { return std::abs(a - b) < 24; }));
}

TEST_F(CanvasDrawingTest, ALetterLiesInsideItsOutline) {
    auto& label = Box(canvas, {}, {600, 600}).Add<Label>("I", 400);
    label.outline = 60;
    label.outlineColor = kRed;
    Draw();
    EXPECT_TRUE(Shows({0, 0}, Color::White()));
    // The points bracket the outline: the stem ends before 60 and its outline before 100, while
    // above and below the letter the outline still shows at 190.
    for (float side : {-1.f, 1.f}) {
        EXPECT_TRUE(Shows({60 * side, 0}, kRed));
        EXPECT_TRUE(Shows({0, 190 * side}, kRed));
        EXPECT_TRUE(Shows({100 * side, 0}, kBlue));
    }
}

TEST_F(CanvasDrawingTest, OnlyAWhollyOpaqueCoverHidesTheWorld) {
    EXPECT_TRUE(Canvas::CoversWorld());
    canvas.SetOpacity(0.9f);
    EXPECT_FALSE(Canvas::CoversWorld());
    canvas.SetOpacity(1);
    // Moving the ground up by 10 uncovers a strip at the bottom, so the world would show there.
    ground.node().SetAnchoredPosition({0, 10});
    EXPECT_FALSE(Canvas::CoversWorld());
}

TEST_F(CanvasDrawingTest, ParticlesShowAndThenDieOut) {
    auto& confetti = Box(canvas, {}, {}).Add<CanvasParticles>();
    confetti.colors = {kRed};
    // Without speed the particles stay at the origin, where the colour is checked.
    confetti.speed = {0, 0};
    confetti.rate = 20;
    confetti.duration = 0.5f;
    confetti.Play();
    RunSeconds(0.6);
    Draw();
    // 20 a second for 0.5 s makes 10, with one to spare for how the frames fall.
    EXPECT_NEAR(confetti.Count(), 10, 1);
    EXPECT_TRUE(Shows({0, 0}, kRed));
    // By now 2.1 s have passed and emission ended at 0.5 s, so even the last particle has outlived
    // its time.
    RunSeconds(1.5);
    EXPECT_EQ(confetti.Count(), 0);
}

}  // namespace
}  // namespace qv
