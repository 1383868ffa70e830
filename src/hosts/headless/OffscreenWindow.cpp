#include "hosts/headless/OffscreenWindow.h"

#include "hosts/common/SdlSystem.h"

namespace qv {
namespace {

std::unique_ptr<SdlSystem> StartVideo() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nothing here reads SDL's events, so the signals that it would turn into events must keep ending the process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return std::make_unique<SdlSystem>(SDL_INIT_VIDEO);
}

}  // namespace

OffscreenWindow::OffscreenWindow(Viewport size) : video_(StartVideo()), window_(size, 0) {}

OffscreenWindow::~OffscreenWindow() = default;

}  // namespace qv
