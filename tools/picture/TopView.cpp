/*
 * Collects shapes as SVG text in track units and arranges them on a page at the end. Line, Cube
 * and Sphere each project their points with OnPaper and append to one shared string, so later
 * shapes cover earlier ones. Svg writes that string once as a definition and shows it through one
 * window per strip, so it must be called after the drawing.
 */
#include "picture/TopView.h"

#include <fmt/core.h>

namespace qv {
namespace {

constexpr int kPixelsPerUnit = 10;
constexpr int kStripWidth = 10;
constexpr int kStripLength = 100;
constexpr int kMargin = 3;
constexpr float kLean = 0.4f;

// SVG's y grows downwards, so depth is negated to run up the page. The point (1, 2, 30) lands at
// (1.8, -30).
Vec2 OnPaper(Vec3 point) { return {point.x + kLean * point.y, -point.z}; }

std::string Css(Color color) {
    return fmt::format("rgba({:.0f},{:.0f},{:.0f},{:.2f})", 255 * color.r, 255 * color.g, 255 * color.b, color.a);
}

}  // namespace

void TopView::Line(Vec3 from, Vec3 to, Color color) {
    const Vec2 a = OnPaper(from), b = OnPaper(to);
    shapes_ += fmt::format("<path d='M{:.2f} {:.2f}L{:.2f} {:.2f}' stroke='{}'/>\n", a.x, a.y, b.x, b.y, Css(color));
}

void TopView::Cube(Vec3 center, Vec3 size, Color color) {
    // A rect is placed by its top left corner, hence the half size. The box's height, size.y, is
    // not drawn.
    const Vec2 corner = OnPaper(center) - Vec2(size.x, size.z) / 2.f;
    shapes_ += fmt::format("<rect x='{:.2f}' y='{:.2f}' width='{:.2f}' height='{:.2f}' fill='{}'/>\n", corner.x,
                           corner.y, size.x, size.z, Css(color));
}

void TopView::Sphere(Vec3 center, float radius, Color color) {
    const Vec2 at = OnPaper(center);
    shapes_ += fmt::format("<circle cx='{:.2f}' cy='{:.2f}' r='{:.2f}' fill='{}'/>\n", at.x, at.y, radius, Css(color));
}

std::string TopView::Svg(float length) const {
    // Rounds down and adds one: 250 gives 3 strips, and so does 200, whose last strip begins at
    // that very depth.
    const int strips = static_cast<int>(length) / kStripLength + 1;
    std::string body;
    for (int strip = 0; strip < strips; ++strip) {
        const int left = kMargin + strip * (kStripWidth + kMargin);
        const int depth = strip * kStripLength;
        // The window is as large as its viewBox, so nothing is scaled. Strip 1 shows x from -5 to
        // 5 and y from -200 to -100, which is depth 100 to 200.
        body += fmt::format(
            "<svg x='{0}' y='{1}' width='{2}' height='{3}' viewBox='{4} {5} {2} {3}'><use href='#track'/></svg>\n",
            left, kMargin, kStripWidth, kStripLength, -kStripWidth / 2, -depth - kStripLength);
        body += fmt::format("<text x='{}' y='{}' font-size='1.6' fill='white'>{}</text>\n", left,
                            kStripLength + kMargin + 2, depth);
    }
    // Three strips take 3 + 3 * 13 = 42 units, or 420 pixels.
    const int width = kMargin + strips * (kStripWidth + kMargin);
    const int height = kStripLength + 2 * kMargin;
    return fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' width='{0}' height='{1}' viewBox='0 0 {2} {3}'>\n"
        "<defs><g id='track' stroke-width='0.06'>\n{4}</g></defs>\n"
        "<rect width='{2}' height='{3}' fill='#1a1033'/>\n{5}</svg>\n",
        width * kPixelsPerUnit, height * kPixelsPerUnit, width, height, shapes_, body);
}

}  // namespace qv
