#pragma once

#include <memory>

#include "hosts/common/GlWindow.h"

namespace qv {

class SdlSystem;

// Somewhere for the renderer to draw that needs no display. The renderer runs while it lives.
class OffscreenWindow {
public:
    explicit OffscreenWindow(Viewport size = {});
    ~OffscreenWindow();

private:
    std::unique_ptr<SdlSystem> video_;
    GlWindow window_;
};

}  // namespace qv
