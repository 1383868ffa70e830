#pragma once

#include "platform/core/Math.h"

// How the canvas lies in the window. The canvas is always 1080 wide: a taller window makes it taller than 1920, and a
// wider one gets side bars.
namespace qv::Screen {

inline constexpr float kCanvasWidth = 1080;
inline constexpr float kLeastCanvasHeight = 1920;

// The host's: the window's size in pixels (540 x 960 until it says otherwise), and its display's refresh rate.
void SetWindowSize(int width, int height);
void SetRefreshRate(int hertz);

glm::ivec2 WindowSize();
int RefreshRate();

// The rate that the game asks of the host.
void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();

// The window's pixels between the side bars.
struct View {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
View GameView();

Vec2 CanvasSize();

// Between pixels from the window's top left, and canvas units from the centre with y up.
Vec2 ToCanvas(Vec2 pixel);
Vec2 ToPixel(Vec2 canvasPoint);

}  // namespace qv::Screen
