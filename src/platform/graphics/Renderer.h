#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace qv {

// The size of the window's drawable area, in pixels.
struct Viewport {
    int width = 540;
    int height = 960;
};

// Draws the world through its cameras, and the interface over it. The game runs just the same if it is never started.
namespace Renderer {

// The host calls these while its OpenGL ES 3 context is current. The window needs no depth buffer or multisampling.
void Init();
void Shutdown();

// Draws a frame into the framebuffer that is bound. `Canvas::DrawAll()` comes last, with GL's viewport set to
// `Screen::GameView()`, depth testing, culling and scissoring off, and premultiplied blending on.
void Draw(Viewport viewport);
// Waits until the device has drawn all that it was given.
void Finish();

// Compiles the shaders and uploads the meshes and textures that exist now, so that play does not stutter later.
// It happens with the next frame that is drawn, so call it while a loading screen is still up.
void WarmUp();

// The frame just drawn, as opaque RGBA rows from the top.
std::vector<std::uint8_t> ReadPixels(Viewport viewport);
bool SavePng(Viewport viewport, const std::filesystem::path& file);

}  // namespace Renderer

}  // namespace qv
