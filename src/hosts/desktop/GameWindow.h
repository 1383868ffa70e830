#pragma once

#include <memory>

#include "hosts/common/GlWindow.h"
#include "hosts/common/SdlSystem.h"
#include "platform/core/Math.h"

namespace qv {

// The window that the player sees: upright, resizable, with the game's title and icon.
class GameWindow {
public:
    // Throws Exit if there is no display, or no OpenGL ES 3.
    GameWindow();

    // Tells the game the window's present size and its display's refresh rate.
    void Measure();
    void Draw();

    // From the coordinates of SDL's pointer events, which a dense display makes coarser than pixels.
    Vec2 ToCanvas(int x, int y) const;
    bool WaitsForDisplay() const { return waitsForDisplay_; }
    void ShowError(const std::string& message);

private:
    void SetIcon();

    std::unique_ptr<SdlSystem> video_;
    GlWindow window_;
    bool waitsForDisplay_;
};

}  // namespace qv
