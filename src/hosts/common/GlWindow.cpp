#include "hosts/common/GlWindow.h"

#include <SDL.h>
#include <fmt/core.h>

#include "hosts/common/CommandLine.h"

namespace qv {

void GlWindow::Closer::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
void GlWindow::Closer::operator()(void* context) const { SDL_GL_DeleteContext(context); }

GlWindow::GlWindow(Viewport size, std::uint32_t flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    window_.reset(SDL_CreateWindow("Quorvina", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                   flags | SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
    if (window_) context_.reset(SDL_GL_CreateContext(handle()));
    if (!context_) {
        throw Exit{Exit::kFailure,
                   fmt::format("Quorvina needs a graphics driver with OpenGL ES 3: {}", SDL_GetError())};
    }
    Renderer::Init();
}

GlWindow::~GlWindow() { Renderer::Shutdown(); }

Viewport GlWindow::PixelSize() const {
    Viewport size;
    SDL_GL_GetDrawableSize(handle(), &size.width, &size.height);
    return size;
}

}  // namespace qv

#ifdef __SANITIZE_ADDRESS__
// The graphics driver and the desktop's message bus keep a few blocks for good. So that the leak check can tell those
// from the game's own, the libraries stay loaded to the end, and are named here.
extern "C" int dlclose(void*) { return 0; }
extern "C" const char* __lsan_default_suppressions() { return "leak:_dri.so\nleak:libdbus-1\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
// The sanitizer guesses where a loaded driver's thread-local data lies, and a wrong guess crashes its search for leaks.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif
