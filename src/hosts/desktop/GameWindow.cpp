/*
 * Opens the game's window and keeps Screen in step with it. The constructor starts video, creates
 * the window, asks for vertical sync and then measures. Draw and ToCanvas both rely on the size
 * that Measure stored last, so Measure must run again whenever the size or the display changes.
 */
#include "hosts/desktop/GameWindow.h"

#include <stb_image.h>

#include "hosts/common/CommandLine.h"
#include "platform/core/Content.h"
#include "platform/core/Screen.h"

namespace qv {
namespace {

constexpr int kUsualRefreshRate = 60;
constexpr int kTitleBarRoom = 48;
constexpr Viewport kSmallest{180, 320};

std::unique_ptr<SdlSystem> StartVideo() {
    // Naming the drivers keeps SDL from trying, noisily, one that has no server.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_APP_NAME, "Quorvina");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    auto video = std::make_unique<SdlSystem>(SDL_INIT_VIDEO);
    const std::string_view driver = *video ? SDL_GetCurrentVideoDriver() : "";
    // SDL can start successfully on a driver that shows nothing, so its success alone does not
    // prove that there is a display.
    if (driver.empty() || driver == "offscreen" || driver == "dummy" || driver == "evdev") {
        throw Exit{Exit::kFailure, "Quorvina needs a display to open its window on, and found none"};
    }
    return video;
}

// The usual size, or the same shape as tall as a smaller display allows.
Viewport FirstSize() {
    const Viewport usual;
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0 || room.h >= usual.height) return usual;
    // Rounds down to a multiple of 16: 900 usable rows less 48 give 852, which becomes 848. The
    // floor of 320 is itself a multiple of 16, so rounding cannot go below it.
    const int height = std::max(room.h - kTitleBarRoom, kSmallest.height) / 16 * 16;
    // Multiplies before dividing, since the integer ratio of an upright shape would be cut to 0.
    return {height * usual.width / usual.height, height};
}

}  // namespace

// Members initialise in the order of their declaration, which matters here: the window needs
// video, and the swap interval applies to the current GL context.
GameWindow::GameWindow()
    : video_(StartVideo()),
      window_(FirstSize(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
      waitsForDisplay_(SDL_GL_SetSwapInterval(1) == 0) {
    SDL_SetWindowMinimumSize(window_.handle(), kSmallest.width, kSmallest.height);
    SetIcon();
    SDL_ShowWindow(window_.handle());
    Measure();
}

void GameWindow::Measure() {
    const Viewport size = window_.PixelSize();
    Screen::SetWindowSize(size.width, size.height);

    // Zeroed so that a failed query leaves a rate of 0, which falls back to 60 just as an
    // unspecified rate does.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.handle()), &mode);
    Screen::SetRefreshRate(mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate);
}

void GameWindow::Draw() {
    Renderer::Draw({Screen::WindowSize().x, Screen::WindowSize().y});
    SDL_GL_SwapWindow(window_.handle());
}

Vec2 GameWindow::ToCanvas(int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(window_.handle(), &size.x, &size.y);
    // In a window 400 units wide with 800 pixels, x = 100 becomes pixel 200 before Screen maps it
    // to the canvas.
    return Screen::ToCanvas(Vec2(x, y) * Vec2(Screen::WindowSize()) / Vec2(size));
}

void GameWindow::ShowError(const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quorvina", message.c_str(), window_.handle());
}

void GameWindow::SetIcon() {
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load(Content::Path("Art/app/icon.png").c_str(), &width, &height, nullptr, STBI_rgb_alpha),
        stbi_image_free);
    if (!pixels) return;
    // The surface borrows the pixels without copying them, so it is declared after them and freed
    // first.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.get(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    SDL_SetWindowIcon(window_.handle(), icon.get());
}

}  // namespace qv
