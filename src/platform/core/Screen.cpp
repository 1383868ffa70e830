/*
 * Keeps the window's measures and derives the view, the canvas size and both conversions from them
 * on each call, so a resize takes effect at once and there is nothing to refresh.
 */
#include "platform/core/Screen.h"

namespace qv::Screen {
namespace {

int windowWidth = 540;
int windowHeight = 960;
int refreshRate = 60;
int targetFrameRate = 60;

// Canvas units in a pixel; y is negative because the window's y points down.
Vec2 UnitsPerPixel() { return Vec2(1, -1) * kCanvasWidth / static_cast<float>(GameView().width); }

Vec2 ViewCenter() {
    const View view = GameView();
    return {view.x + view.width / 2.f, view.y + view.height / 2.f};
}

}  // namespace

void SetWindowSize(int width, int height) {
    // At least one pixel, which keeps the clamp's bounds in GameView in order and its width, a
    // divisor in UnitsPerPixel, above zero.
    windowWidth = std::max(width, 1);
    windowHeight = std::max(height, 1);
}

void SetRefreshRate(int hertz) { refreshRate = hertz; }
glm::ivec2 WindowSize() { return {windowWidth, windowHeight}; }
int RefreshRate() { return refreshRate; }
void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }
int TargetFrameRate() { return targetFrameRate; }

View GameView() {
    // The widest view that still leaves the canvas 1920 units high. A 1920 x 1080 window gives
    // 607.5, cut to 607, with the view starting at x = 656; a 540 x 1200 one allows 675, so all
    // 540 pixels are used and the canvas is 2400 high.
    const int widest = static_cast<int>(windowHeight * kCanvasWidth / kLeastCanvasHeight);
    const int width = std::clamp(widest, 1, windowWidth);
    return {(windowWidth - width) / 2, 0, width, windowHeight};
}

Vec2 CanvasSize() { return {kCanvasWidth, windowHeight * UnitsPerPixel().x}; }
Vec2 ToCanvas(Vec2 pixel) { return (pixel - ViewCenter()) * UnitsPerPixel(); }
Vec2 ToPixel(Vec2 canvasPoint) { return canvasPoint / UnitsPerPixel() + ViewCenter(); }

}  // namespace qv::Screen
