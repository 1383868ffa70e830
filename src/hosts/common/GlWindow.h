#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/graphics/Renderer.h"

struct SDL_Window;

namespace qv {

// A window with an OpenGL ES 3 context, on which the renderer runs while it lives. The video system must be started.
class GlWindow {
public:
    // Throws Exit if there is no such context to be had. The flags are SDL's.
    GlWindow(Viewport size, std::uint32_t flags);
    ~GlWindow();

    SDL_Window* handle() const { return window_.get(); }
    Viewport PixelSize() const;

private:
    struct Closer {
        void operator()(SDL_Window* window) const;
        void operator()(void* context) const;
    };

    std::unique_ptr<SDL_Window, Closer> window_;
    std::unique_ptr<void, Closer> context_;
};

}  // namespace qv
