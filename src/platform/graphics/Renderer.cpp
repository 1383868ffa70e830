/*
 * Draws each frame in a fixed order: a warm-up if one is due, the cameras that have a target, the
 * main camera's view into the window, and last the interface. `Draw` first tells `Screen` the
 * window's size, for the game's area comes from it. `ReadPixels` and `SavePng` take back what is
 * in the bound framebuffer.
 */
#include "platform/graphics/Renderer.h"

#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include <algorithm>

#include "platform/graphics/camera/Camera.h"
#include "platform/graphics/render/Device.h"
#include "platform/widgets/Canvas.h"

namespace qv::Renderer {

namespace {

constexpr Color kSideBars = Color::Hex(0x140a28);

bool warmUpDue = false;

void ClearWindow(unsigned window) {
    glBindFramebuffer(GL_FRAMEBUFFER, window);
    // A scissor test left on would confine the clear to its rectangle.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(kSideBars.r, kSideBars.g, kSideBars.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void BeginInterface(const Screen::View& area) {
    glViewport(area.x, area.y, area.width, area.height);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

void Init() { Device::Open(); }
void Shutdown() { Device::Close(); }
void Finish() { glFinish(); }
void WarmUp() { warmUpDue = true; }

void Draw(Viewport viewport) {
    Screen::SetWindowSize(viewport.width, viewport.height);
    const Screen::View area = Screen::GameView();
    GLint window = 0;
    // Read before anything else binds a framebuffer, since the host's window need not be
    // framebuffer 0.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &window);

    if (std::exchange(warmUpDue, false)) {
        BeginInterface(area);  // Drivers compile a shader anew for each way of blending.
        Canvas::WarmUp();
        Device::Get()->WarmUp(window, area);
    }
    for (Camera* camera : Camera::Active()) camera->Render();

    Camera* main = Canvas::CoversWorld() ? nullptr : Camera::Main();
    // Without a main camera nothing else covers the old picture, and an area narrower than the
    // window leaves bars at its sides.
    if (!main || area.width < viewport.width) ClearWindow(window);
    if (main) Device::Get()->DrawToWindow(*main, window, area);
    glBindFramebuffer(GL_FRAMEBUFFER, window);
    BeginInterface(area);
    Canvas::DrawAll();
}

std::vector<std::uint8_t> ReadPixels(Viewport viewport) {
    const int rowSize = viewport.width * 4;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rowSize) * viewport.height);
    glReadPixels(0, 0, viewport.width, viewport.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL gives the bottom row first. Of 5 rows, 0 changes places with 4 and 1 with 3, while the
    // middle one stays.
    for (int row = 0; row < viewport.height / 2; ++row) {
        const auto top = pixels.begin() + row * rowSize;
        std::swap_ranges(top, top + rowSize, pixels.end() - (row + 1) * rowSize);
    }
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 255;
    return pixels;
}

bool SavePng(Viewport viewport, const std::filesystem::path& file) {
    return stbi_write_png(file.c_str(), viewport.width, viewport.height, 4, ReadPixels(viewport).data(), 0) != 0;
}

}  // namespace qv::Renderer
